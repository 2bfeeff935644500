#include <benchmark/benchmark.h>

#include <filesystem>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/TrafficManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/vehicles/VehicleController.h"

namespace {

// The map at 1280x720 with its car driving on full throttle along the south straight and
// `traffic` traffic cars on the loop.
struct DrivingMap {
    Engine::Runtime runtime;
    Engine::Ref<Engine::VehicleController> car;

    explicit DrivingMap(int traffic = 0) {
        Engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "drive-bench-map");
        Engine::Screen::SetResolution(1280, 720);
        Project::TrafficManager::SetDensity(0.f);
        Engine::SceneManager::LoadScene(Content::MapScene::Name);
        runtime.RunUntil([] { return Project::GameManager::PlayerVehicle() != nullptr; }, 5.f);
        if (auto* vehicle = Project::GameManager::PlayerVehicle()) car = vehicle->VehicleController.Get();
        // Past the manager's delayed start, so that the count set here holds.
        for (int i = 0; i < 70; ++i) Drive();
        if (auto* manager = Project::TrafficManager::Instance(); manager && traffic > 0) {
            auto* road = manager->TrafficComponent();
            // Room on the lanes for all of them: the whole loop.
            road->maxSpawnDistance = 400.f;
            road->despawnDistance = 500.f;
            road->SetVehicleCount(traffic);
            road->SetActiveVehicleCount(traffic);
            runtime.RunUntil([road, traffic] { return road->VehiclesOnRoad() == traffic; }, 10.f);
        }
    }
    void Drive() {
        if (car) {
            car->SetBrakeInput(0.f);
            car->SetThrottleInput(1.f);
        }
        runtime.Step(1.f / 60.f);
    }
};

// Logic and physics of one frame (the frame's own render pass draws nothing to the screen).
void BM_MapFrameLogicAndPhysics(benchmark::State& state) {
    DrivingMap map;
    for (auto _ : state) map.Drive();
}
BENCHMARK(BM_MapFrameLogicAndPhysics)->Unit(benchmark::kMillisecond);

// The same with the player car and 40 traffic cars driving the loop around it.
void BM_MapFrameWith40TrafficCars(benchmark::State& state) {
    DrivingMap map(40);
    if (auto* manager = Project::TrafficManager::Instance())
        state.counters["on_road"] = static_cast<double>(manager->TrafficComponent()->VehiclesOnRoad());
    for (auto _ : state) map.Drive();
}
BENCHMARK(BM_MapFrameWith40TrafficCars)->Unit(benchmark::kMillisecond);

// Drawing the 3D screen of one frame.
void BM_MapFrameDraw3D(benchmark::State& state) {
    DrivingMap map;
    for (auto _ : state) Engine::RenderService::Get().RenderScreen();
}
BENCHMARK(BM_MapFrameDraw3D)->Unit(benchmark::kMillisecond);

} // namespace
