#include <benchmark/benchmark.h>

#include "BenchCar.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"

using namespace Engine;

namespace {

// A car of the game's template: with the kit's per-frame work running (indicator flashing, head
// lamps on, wipers going, the cockpit following the drive), or stripped to its physics.
VehicleController* MakeCar(const Vector3& position, int index, bool kit) {
    auto* controller = Bench::MakeCar("car-" + std::to_string(index), position);
    if (!kit) {
        Bench::StripToPhysics(controller);
        return controller;
    }
    auto* car = controller->GetComponent<Project::PlayerVehicleController>();
    if (auto* lights = car->LightModule.Get()) {
        lights->SetBlinkerLeft(true);
        lights->SetHeadLight(true);
    }
    if (auto* wipers = car->WiperModule.Get()) wipers->SetIsRunning(true);
    return controller;
}

// Twenty cars on a flat box, driving in circles with a touch of brake; every 500 steps (outside
// the timing) they are put back where they started.
void FrameWith20Cars(benchmark::State& state, bool kit) {
    auto dir = std::filesystem::temp_directory_path() / "drive-bench-kit";
    Application::SetPersistentDataPath(dir);
    {
        Runtime runtime;
        auto* ground = SceneObject::Create("ground");
        ground->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
        ground->AddComponent<BoxCollider>()->SetSize({600.f, 1.f, 600.f});
        std::vector<VehicleController*> cars;
        std::vector<Vector3> starts;
        for (int i = 0; i < 20; ++i) {
            Vector3 start((i % 5) * 60.f - 120.f, 0.6f, (i / 5) * 60.f - 90.f);
            cars.push_back(MakeCar(start, i, kit));
            starts.push_back(start);
        }
        for (size_t i = 0; i < cars.size(); ++i) {
            cars[i]->SetThrottleInput(0.4f);
            cars[i]->SetSteerInput(0.3f);
            cars[i]->SetBrakeInput(i % 2 ? 0.1f : 0.f);
        }
        for (int i = 0; i < 100; ++i) runtime.Step(runtime.fixedDeltaTime);
        int steps = 0;
        for (auto _ : state) {
            runtime.Step(runtime.fixedDeltaTime);
            if (++steps % 500 == 0) {
                state.PauseTiming();
                for (size_t i = 0; i < cars.size(); ++i) {
                    Rigidbody* body = cars[i]->GetRigidbody();
                    body->SetPosition(starts[i]);
                    body->SetRotation(Quaternion::Identity());
                    body->SetVelocity(Vector3::Zero());
                    body->SetAngularVelocity(Vector3::Zero());
                }
                state.ResumeTiming();
            }
        }
    }
    Application::SetPersistentDataPath({});
    std::filesystem::remove_all(dir);
}

// A frame holding one physics step of twenty cars, with and without the kit's per-frame work.
void BM_FrameWith20KitCars(benchmark::State& state) { FrameWith20Cars(state, true); }
void BM_FrameWith20BareCars(benchmark::State& state) { FrameWith20Cars(state, false); }
BENCHMARK(BM_FrameWith20KitCars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith20BareCars)->Unit(benchmark::kMicrosecond);

} // namespace
