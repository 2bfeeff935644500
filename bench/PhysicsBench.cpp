#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace Engine;

namespace {

// 1,000 static boxes on a 40 x 25 grid, 2 m apart.
void MakeStaticField() {
    for (int x = 0; x < 40; ++x)
        for (int z = 0; z < 25; ++z) {
            auto* o = SceneObject::Create("static");
            o->GetTransform()->SetPosition({x * 2.f, 0, z * 2.f});
            o->AddComponent<BoxCollider>();
        }
}

// A ray straight down onto one of the boxes, a different one each time.
void BM_RaycastDownAmong1000Statics(benchmark::State& state) {
    Runtime runtime;
    MakeStaticField();
    Physics::SyncTransforms();
    RaycastHit hit;
    int i = 0;
    for (auto _ : state) {
        Vector3 origin((i % 40) * 2.f, 10.f, ((i / 40) % 25) * 2.f);
        benchmark::DoNotOptimize(Physics::Raycast(origin, Vector3::Down(), hit, 100.f));
        ++i;
    }
}
BENCHMARK(BM_RaycastDownAmong1000Statics);

// A ray along a whole row of 40 boxes (the nearest hit wins).
void BM_RaycastAlongRowOf1000Statics(benchmark::State& state) {
    Runtime runtime;
    MakeStaticField();
    Physics::SyncTransforms();
    RaycastHit hit;
    int i = 0;
    for (auto _ : state) {
        Vector3 origin(-5.f, 0.f, (i % 25) * 2.f);
        benchmark::DoNotOptimize(Physics::Raycast(origin, Vector3::Right(), hit, 200.f));
        ++i;
    }
}
BENCHMARK(BM_RaycastAlongRowOf1000Statics);

// A ray along the gap between two rows: it crosses the field and hits nothing.
void BM_RaycastMissThrough1000Statics(benchmark::State& state) {
    Runtime runtime;
    MakeStaticField();
    Physics::SyncTransforms();
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast(Vector3(-5.f, 0.f, 1.f), Vector3::Right(), 200.f));
}
BENCHMARK(BM_RaycastMissThrough1000Statics);

// One physics step with 100 dynamic boxes falling in ten stacks onto a floor; every 100 steps
// (outside the timing) they are put back in the air so the step keeps working.
void BM_StepWith100Bodies(benchmark::State& state) {
    Runtime runtime;
    auto* floor = SceneObject::Create("floor");
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({50, 1, 50});
    std::vector<Rigidbody*> bodies;
    std::vector<Vector3> starts;
    for (int i = 0; i < 100; ++i) {
        auto* o = SceneObject::Create("crate");
        Vector3 start((i % 10) * 2.f - 9.f, 0.6f + (i / 10) * 1.1f, (i % 3) * 0.3f);
        o->GetTransform()->SetPosition(start);
        o->AddComponent<BoxCollider>();
        bodies.push_back(o->AddComponent<Rigidbody>());
        starts.push_back(start);
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    float dt = runtime.fixedDeltaTime;
    world.OnFixedStep(dt);
    int steps = 0;
    for (auto _ : state) {
        world.OnFixedStep(dt);
        if (++steps % 100 == 0) {
            state.PauseTiming();
            for (size_t i = 0; i < bodies.size(); ++i) {
                bodies[i]->SetVelocity(Vector3::Zero());
                bodies[i]->SetAngularVelocity(Vector3::Zero());
                bodies[i]->GetTransform()->SetPositionAndRotation(starts[i], Quaternion::Identity());
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StepWith100Bodies)->Unit(benchmark::kMicrosecond);

} // namespace
