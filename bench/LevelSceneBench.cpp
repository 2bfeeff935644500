/*
 * Measures a fixed step of the level scene at one repeatable moment of the loop. The scene is
 * loaded and run until the level has started and the car has settled, then the car is put at the
 * top of the loop with its speed set, and one untimed step follows. Each measured step begins from
 * that same pose, restored while the clock is paused. A counter reports whether the ramp held a
 * vehicle after the untimed step, which tells whether the timings include its force.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/PlatformGame/GameLevelSceneManager.h"
#include "Project/Scripts/PlatformGame/PlatformCircleRampForce.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "content/Scenes/LevelScene.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace {

using Content::LevelScene;

// One physics step of the level scene, the player car upside down at the top of the loop going
// 60 km/h, so that the loop's pressing force acts in every step measured.
void BM_LevelScenePhysicsStepOnTheLoop(benchmark::State& state) {
    Engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "drive-bench-levels");
    Engine::Runtime runtime;
    Engine::SceneManager::LoadScene(LevelScene::Name);
    // The manager may not exist in the first frames, hence the null test; the wait is given a
    // limit of 5 seconds, and the check on the car and ramps below ends the benchmark if the scene
    // did not come up.
    runtime.RunUntil([] {
        auto* manager = Project::GameLevelSceneManager::Instance();
        return manager && manager->StartedLevel();
    }, 5.f);
    // The car settled at the start.
    runtime.RunFor(0.5f);
    auto* car = Project::GameManager::PlayerVehicle();
    auto ramps = Engine::SceneObject::FindObjectsOfType<Project::PlatformCircleRampForce>();
    if (!car || ramps.empty()) {
        state.SkipWithError("the level scene did not start with its car and loop");
        return;
    }
    Engine::Ref<Project::PlatformCircleRampForce> ramp = ramps.front();
    // Twice the radius above the bottom is the crown of the loop; the 0.6 taken off puts the car's
    // origin just inside the track.
    const Engine::Vector3 top = LevelScene::LoopBottom + Engine::Vector3(0.f, 2.f * LevelScene::LoopRadius - 0.6f, 0.f);
    const auto upsideDownBackwards = Engine::Quaternion::Euler({0.f, 180.f, 180.f});
    const float dt = Engine::Time::FixedDeltaTime();
    auto place = [&] {
        // The pose must be set before the velocities, because Forward() is read from the car's new
        // rotation. Every rigidbody under the car gets the same velocity, 60 / 3.6 = 16.7 m/s, so
        // no part starts out moving against another.
        car->Transport(top, upsideDownBackwards);
        for (auto* body : car->GetComponentsInChildren<Engine::Rigidbody>())
            body->SetVelocity(car->GetTransform()->Forward() * (60.f / 3.6f));
    };
    place();
    runtime.Step(dt);
    // Read after the untimed step, which gives the ramp a chance to take hold of the car. A value
    // of 0 means the figures are for a step without the loop's force.
    state.counters["in_ramp"] = ramp && ramp->Vehicle() ? 1.0 : 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Without this the car would travel on round the loop and later iterations would time
        // other places.
        place();
        state.ResumeTiming();
        runtime.Step(dt);
    }
}
BENCHMARK(BM_LevelScenePhysicsStepOnTheLoop)->Unit(benchmark::kMicrosecond);

} // namespace
