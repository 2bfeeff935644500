#include <benchmark/benchmark.h>

#include "BenchCar.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicles/VehicleAudio.h"
#include "engine/vehicles/VehicleController.h"

using namespace Engine;

namespace {

// Twenty of the game's cars stripped to their physics on a flat box, driving in circles; every 500 steps (outside the timing) they are put
// back where they started.
struct Fleet {
    std::vector<VehicleController*> cars;
    std::vector<Vector3> starts;

    Fleet() {
        auto* ground = SceneObject::Create("ground");
        ground->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
        ground->AddComponent<BoxCollider>()->SetSize({600.f, 1.f, 600.f});
        for (int i = 0; i < 20; ++i) {
            Vector3 start((i % 5) * 60.f - 120.f, 0.6f, (i / 5) * 60.f - 90.f);
            cars.push_back(Bench::MakeCar("car", start));
            Bench::StripToPhysics(cars.back());
            starts.push_back(start);
        }
    }
    void Drive() {
        for (auto* car : cars) {
            car->SetThrottleInput(0.4f);
            car->SetSteerInput(0.3f);
        }
    }
    void PutBack() {
        for (size_t i = 0; i < cars.size(); ++i) {
            Rigidbody* body = cars[i]->GetRigidbody();
            body->SetPosition(starts[i]);
            body->SetRotation(Quaternion::Identity());
            body->SetVelocity(Vector3::Zero());
            body->SetAngularVelocity(Vector3::Zero());
        }
    }
};

// The physics step alone: controllers, wheels, simulation and contacts.
void BM_PhysicsStepWith20Cars(benchmark::State& state) {
    Runtime runtime;
    Fleet fleet;
    fleet.Drive();
    for (int i = 0; i < 100; ++i) runtime.Step(runtime.fixedDeltaTime);
    PhysicsWorld& world = PhysicsWorld::Current();
    float dt = runtime.fixedDeltaTime;
    int steps = 0;
    for (auto _ : state) {
        world.OnFixedStep(dt);
        if (++steps % 500 == 0) {
            state.PauseTiming();
            fleet.PutBack();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PhysicsStepWith20Cars)->Unit(benchmark::kMicrosecond);

// A whole frame holding one physics step: the step plus the gearboxes and the wheel models.
void BM_FrameWith20Cars(benchmark::State& state) {
    Runtime runtime;
    Fleet fleet;
    fleet.Drive();
    for (int i = 0; i < 100; ++i) runtime.Step(runtime.fixedDeltaTime);
    int steps = 0;
    for (auto _ : state) {
        runtime.Step(runtime.fixedDeltaTime);
        if (++steps % 500 == 0) {
            state.PauseTiming();
            fleet.PutBack();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameWith20Cars)->Unit(benchmark::kMicrosecond);

} // namespace
