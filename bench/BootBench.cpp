#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace {

// From a new runtime to build scene 1 active: the hook phases, "UIScene", build scene 0 and the
// loader's trip behind the loading screen, on the manual clock at 60 frames a second.
void BM_BootToBuildSceneOne(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "drive-bench-boot";
    Engine::Application::SetPersistentDataPath(dir);
    Engine::Log::Capture quiet;
    for (auto _ : state) {
        Engine::Runtime runtime;
        runtime.Boot();
        bool reached = runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().BuildIndex() == 1; });
        if (!reached) state.SkipWithError("build scene 1 not reached");
        quiet.Clear();
    }
    Engine::Application::SetPersistentDataPath({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BootToBuildSceneOne)->Unit(benchmark::kMicrosecond);

} // namespace
