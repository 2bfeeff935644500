#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "NorvixGames/MinimapSystem/Minimap.h"
#include "NorvixGames/MinimapSystem/MinimapCamera.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"

namespace {

struct LoadedMap {
    Engine::Runtime runtime;
    Engine::Log::Capture quiet;

    LoadedMap() {
        Engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "drive-bench-navigation");
        Engine::SceneManager::LoadScene(Content::MapScene::Name);
        runtime.Step(1.f / 60.f);
    }
};

// Baking the map scene's navigation mesh from its static colliders.
void BM_NavMeshBakeMapScene(benchmark::State& state) {
    LoadedMap map;
    for (auto _ : state) Engine::NavMesh::Bake();
    state.counters["polygons"] = static_cast<double>(Engine::NavMesh::PolygonCount());
}
BENCHMARK(BM_NavMeshBakeMapScene)->Unit(benchmark::kMillisecond);

// A path from the south straight to the far end of the north straight, by the road alone.
void BM_NavMeshPathAcrossMap(benchmark::State& state) {
    LoadedMap map;
    Engine::NavMeshPath path;
    Engine::NavMesh::Bake();
    for (auto _ : state) {
        bool found = Engine::NavMesh::CalculatePath({-150.f, 0.f, -100.f}, {150.f, 0.f, 100.f}, 1 << 3, path);
        if (!found) state.SkipWithError("no path");
        benchmark::DoNotOptimize(path.Corners().data());
    }
    state.counters["corners"] = static_cast<double>(path.Corners().size());
}
BENCHMARK(BM_NavMeshPathAcrossMap)->Unit(benchmark::kMicrosecond);

// One render of the minimap camera into its texture.
void BM_MinimapRender(benchmark::State& state) {
    LoadedMap map;
    auto* minimap = NorvixGames::MinimapSystem::Minimap::Camera();
    auto* camera = minimap ? minimap->GetComponent<Engine::Camera>() : nullptr;
    if (!camera) {
        state.SkipWithError("no minimap camera");
        return;
    }
    for (auto _ : state) camera->Render();
}
BENCHMARK(BM_MinimapRender)->Unit(benchmark::kMicrosecond);

// The main thread's share of the frame that loads the map: the scene's building, with the mesh
// bake handed to a worker; then the wait for that bake, which the route skips frames for.
void BM_MapSceneLoadFrame(benchmark::State& state) {
    double waited = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine::Runtime runtime;
            Engine::Log::Capture quiet;
            Engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "drive-bench-navigation");
            Engine::SceneManager::LoadScene(Content::MapScene::Name);
            state.ResumeTiming();
            runtime.Step(1.f / 60.f);
            state.PauseTiming();
            const auto start = std::chrono::steady_clock::now();
            Engine::NavMesh::PolygonCount();
            waited += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        state.ResumeTiming();
    }
    state.counters["bake_wait_ms"] = waited / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MapSceneLoadFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
