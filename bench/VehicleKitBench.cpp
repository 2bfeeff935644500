#include <benchmark/benchmark.h>

#include "BenchCar.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBounceModeModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBrakeDisc.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBrakeDiscHeatModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleVisualPartsModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiper.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperHandle.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicles/VehicleAudio.h"
#include "engine/vehicles/VehicleController.h"

using namespace Engine;
using namespace NorvixGames::Vehicle;

namespace {


MeshRenderer* Glass(SceneObject* parent, Runtime& runtime) {
    auto* renderer = SceneObject::Create("glass", parent)->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({runtime.CreateAsset<Material>()});
    return renderer;
}

VehicleLightModule::LightControl Lamp(SceneObject* root, Runtime& runtime) {
    VehicleLightModule::LightControl lamp;
    lamp.light = SceneObject::Create("lamp", root)->AddComponent<Light>();
    lamp.renderer = Glass(root, runtime);
    return lamp;
}

template <class T>
T* Part(SceneObject* root) {
    return SceneObject::Create("part", root)->AddComponent<T>();
}

// The kit's per-frame parts on a car: lamps with indicators flashing, running wipers with their
// stalk, bounce mode, glowing brake discs and the cockpit; the customization and cameras as well,
// though they have no per-frame work.
void AddKit(SceneObject* root, Runtime& runtime) {
    auto* lights = root->AddComponent<VehicleLightModule>();
    for (auto* group : {&lights->blinkerLeft, &lights->blinkerRight, &lights->headLight, &lights->tailLight,
                        &lights->brakeLight, &lights->reverseLight, &lights->ambianceLight})
        for (int i = 0; i < 2; ++i) group->push_back(Lamp(root, runtime));
    lights->SetBlinkerLeft(true);
    lights->SetHeadLight(true);

    auto* wipers = SceneObject::Create("wipers", root);
    Part<VehicleWiper>(wipers)->upRotation = {0.f, 0.f, 80.f};
    Part<VehicleWiper>(wipers)->upRotation = {0.f, 0.f, -80.f};
    Part<VehicleWiperHandle>(wipers)->runningRotation = {20.f, 0.f, 0.f};
    root->AddComponent<VehicleWiperModule>()->SetIsRunning(true);

    root->AddComponent<VehicleBounceModeModule>()->EnableMode();

    root->AddComponent<VehicleBrakeDiscHeatModule>();
    for (const auto& mount : Bench::WheelMounts) {
        auto* disc = SceneObject::Create("disc", root);
        disc->GetTransform()->SetLocalPosition(mount);
        disc->AddComponent<VehicleBrakeDisc>()->rendererComponent = Glass(disc, runtime);
    }

    auto* parts = root->AddComponent<VehicleVisualPartsModule>();
    parts->driverSeat = Part<VehicleDriverSeat>(root);
    parts->blinkerHandle = Part<VehicleBlinkerHandle>(root);
    parts->handbrake = Part<VehicleHandbrake>(root);
    parts->parkingBrake = Part<VehicleParkingBrake>(root);
    parts->revolutionGauge = Part<VehicleAnalogGauge>(root);
    parts->speedGauge = Part<VehicleAnalogGauge>(root);
    parts->fuelGauge = Part<VehicleAnalogGauge>(root);
    parts->shiftUpPaddle = Part<VehiclePaddleShifter>(root);
    parts->shiftDownPaddle = Part<VehiclePaddleShifter>(root);
    parts->throttlePedal = Part<VehicleDrivePedal>(root);
    parts->brakePedal = Part<VehicleDrivePedal>(root);
    parts->clutchPedal = Part<VehicleDrivePedal>(root);

    root->AddComponent<Project::Vehicles::VehicleCustomizationModule>()->VehicleIdentifier = root->Name();

    auto* cameras = root->AddComponent<Project::VehicleCameraManager>();
    cameras->cameras = {SceneObject::Create("outside", root), SceneObject::Create("inside", root)};
    cameras->interiorCamera = cameras->cameras[1];
    cameras->SelectCamera(0);
}

// A bench car, with the kit's modules added once the wheels are in place.
VehicleController* MakeCar(const Vector3& position, int index, bool kit, Runtime& runtime) {
    auto* controller = Bench::MakeCar("car-" + std::to_string(index), position);
    if (kit) AddKit(controller->GetSceneObject(), runtime);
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
            Vector3 start((i % 5) * 60.f - 120.f, 0.3f, (i / 5) * 60.f - 90.f);
            cars.push_back(MakeCar(start, i, kit, runtime));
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
