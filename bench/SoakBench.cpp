// Memory over many map loads: the real boot, then the map loaded again and again through the
// game's scene loader, each time with the pause, settings and photo-mode screens opened and
// closed. Reports resident memory after the warm-up and after the measured loads; growing by
// 1 MB or more over the 200 loads is an error (and fails the CTest "soak", which runs this).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "NorvixGames/VixGUI/Viewport.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "Project/Scripts/UI/Screens/UIPauseMenuScreen.h"
#include "Project/Scripts/UI/Screens/UISettingsMenuScreen.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace {

using NorvixGames::VixGUI::Viewport;
using NorvixGames::VixGUI::ViewportManager;

// The second number in /proc/self/statm is the resident set in pages, hence the page size and the
// division by 1024: 25600 pages of 4096 bytes give 102400 KB. A file that can't be opened or
// parsed gives 0.
double ResidentKilobytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

struct Game {
    Engine::Runtime runtime;
    static constexpr float Dt = 1.f / 60.f;

    Game() {
        runtime.Boot();
        // The build index must be at least 1, so an idle loader in scene 0 does not end the wait.
        runtime.RunUntil([] { return Idle() && Engine::SceneManager::GetActiveScene().BuildIndex() >= 1; }, 60.f);
    }
    // A missing loader counts as idle, so callers pair this with a test of the active scene.
    static bool Idle() {
        auto* loader = Project::SceneLoadManager::Instance();
        return !loader || !loader->IsLoading();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(Dt);
    }
    bool LoadMap() {
        auto* loader = Project::SceneLoadManager::Instance();
        if (!loader) return false;
        loader->LoadScene(Content::MapScene::Name);
        // From the second load on, the map may already be the active scene, so its name alone
        // doesn't prove a new load: the loader must be idle and the player's vehicle present as
        // well.
        return runtime.RunUntil([] {
            return Idle() && Engine::SceneManager::GetActiveScene().Name() == Content::MapScene::Name &&
                   Project::GameManager::PlayerVehicle() != nullptr;
        }, 60.f);
    }
    // Stays 0 when there is no PhotoMode instance, so the report shows whether photo mode took
    // part in the run.
    int photoModeLoops = 0;
    void ScreenLoops() {
        for (int i = 0; i < 3; ++i) {
            ViewportManager::ChangeViewport(Viewport::Create<Project::UIPauseMenuScreen>(0), true);
            Frames(20);
            ViewportManager::ChangeViewport(Viewport::Create<Project::UISettingsMenuScreen>(0), true);
            Frames(20);
            ViewportManager::LoadPreviousViewport();
            Frames(10);
            ViewportManager::LoadPreviousViewport();
            Frames(10);
            if (auto* photo = NorvixGames::PhotoMode::PhotoMode::Instance()) {
                photo->Activate(true);
                ++photoModeLoops;
                Frames(20);
                photo->Activate(false);
                Frames(10);
            }
        }
    }
};

void BM_SoakMapLoadsAndScreenLoops(benchmark::State& state) {
    // The process id keeps the saves of simultaneous runs apart.
    const auto dir = std::filesystem::temp_directory_path() / ("drive-bench-soak-" + std::to_string(::getpid()));
    Engine::Application::SetPersistentDataPath(dir);
    const int loads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Declared before the game and so destroyed after it, which keeps the capture in place
        // during shutdown. It is emptied after each load, because log text piling up would count
        // as memory growth.
        Engine::Log::Capture quiet;
        Game game;
        // Warm-up: every lazily made shared asset, cache and pool reaches its size.
        for (int i = 0; i < 10; ++i) {
            if (!game.LoadMap()) state.SkipWithError("the map did not load");
            game.ScreenLoops();
            quiet.Clear();
        }
        const double before = ResidentKilobytes();
        for (int i = 0; i < loads; ++i) {
            if (!game.LoadMap()) {
                state.SkipWithError("the map did not load");
                break;
            }
            game.ScreenLoops();
            quiet.Clear();
        }
        const double after = ResidentKilobytes();
        state.counters["rss_before_kb"] = before;
        state.counters["rss_after_kb"] = after;
        state.counters["growth_kb"] = after - before;
        // The error limit of 1024 KB over 200 loads is an average of 5.12 KB per load.
        state.counters["growth_per_load_kb"] = (after - before) / loads;
        state.counters["photo_mode_loops"] = game.photoModeLoops;
        // The CTest "soak" fails on this line.
        if (after - before >= 1024.0)
            state.SkipWithError(("resident memory grew by " + std::to_string(after - before) + " KB").c_str());
    }
    Engine::Application::SetPersistentDataPath({});
    // With an error code, a folder that can't be removed does not throw.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
// One iteration already holds the 10 warm-up loads and the 200 measured ones, so the library must
// not choose a count itself.
BENCHMARK(BM_SoakMapLoadsAndScreenLoops)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
