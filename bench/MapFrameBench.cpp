#include <benchmark/benchmark.h>

#include <filesystem>

#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/vehicles/VehicleController.h"

namespace {

// The map at 1280x720 with its car driving on full throttle along the south straight.
struct DrivingMap {
    Engine::Runtime runtime;
    Engine::Ref<Engine::VehicleController> car;

    DrivingMap() {
        Engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "drive-bench-map");
        Engine::Screen::SetResolution(1280, 720);
        Engine::SceneManager::LoadScene(Content::MapScene::Name);
        runtime.Step(1.f / 60.f);
        if (auto* vehicle = Engine::SceneObject::FindObjectOfType<Project::PlayerVehicleController>())
            car = vehicle->VehicleController.Get();
        for (int i = 0; i < 30; ++i) Drive();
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

// Drawing the 3D screen of one frame.
void BM_MapFrameDraw3D(benchmark::State& state) {
    DrivingMap map;
    for (auto _ : state) Engine::RenderService::Get().RenderScreen();
}
BENCHMARK(BM_MapFrameDraw3D)->Unit(benchmark::kMillisecond);

} // namespace
