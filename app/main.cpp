#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "NorvixGames/VixGUI/UIScreen.h"
#include "NorvixGames/VixGUI/Viewport.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"

namespace {

void Usage() {
    std::puts(
        "usage: drive [--frames N] [--seconds S] [--fps F]\n"
        "  Boots the game on its built-in content and runs it headless on the real clock.\n"
        "  --frames N   stop after N frames\n"
        "  --seconds S  stop after S seconds (default 3 when no limit is given)\n"
        "  --fps F      target frame rate (default: the saved frame-rate setting)");
}

bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && out >= 0;
}

// Prints scene loads and viewport changes as they happen.
void Follow() {
    Engine::SceneManager::SceneLoaded().Add([](Engine::Scene scene, Engine::LoadSceneMode mode) {
        std::printf("drive: [%.2f s] scene '%s' loaded%s\n", Engine::Time::RealtimeSinceStartup(), scene.Name().c_str(),
                    mode == Engine::LoadSceneMode::Additive ? " (additive)" : "");
    });
    NorvixGames::VixGUI::ViewportManager::OnViewportChanged().Add([] {
        std::string screens;
        if (auto& viewport = NorvixGames::VixGUI::ViewportManager::CurrentViewport())
            for (auto& screen : viewport->Screens())
                if (screen) screens += (screens.empty() ? "" : ", ") + screen->Name();
        std::printf("drive: [%.2f s] viewport: %s\n", Engine::Time::RealtimeSinceStartup(),
                    screens.empty() ? "(none)" : screens.c_str());
    });
}

} // namespace

int main(int argc, char** argv) {
    double frames = 0, seconds = 0, fps = 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        double* target = arg == "--frames" ? &frames : arg == "--seconds" ? &seconds : arg == "--fps" ? &fps : nullptr;
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        if (!target || i + 1 >= argc || !ParseNumber(argv[i + 1], *target)) {
            std::fprintf(stderr, "drive: bad argument '%s'\n", argv[i]);
            Usage();
            return 2;
        }
        ++i;
    }
    if (frames == 0 && seconds == 0) seconds = 3;

    try {
        Engine::Runtime runtime;
        Follow();
        runtime.Boot();
        std::printf("drive: booted; active scene '%s'\n", Engine::SceneManager::GetActiveScene().Name().c_str());
        if (fps <= 0) {
            int target = Engine::QualitySettings::Instance().TargetFrameRate();
            fps = target > 0 ? target : 60;
        }
        runtime.RunRealtime(static_cast<float>(seconds), static_cast<uint64_t>(frames), static_cast<float>(fps));
        std::printf("drive: ran %llu frames in %.2f s; scenes loaded:",
                    static_cast<unsigned long long>(Engine::Time::FrameCount()), Engine::Time::RealtimeSinceStartup());
        for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i)
            std::printf(" '%s'", Engine::SceneManager::GetSceneAt(i).Name().c_str());
        std::printf("\ndrive: exiting%s\n", runtime.IsQuitting() ? " (quit requested)" : "");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drive: %s\n", e.what());
        return 1;
    }
    return 0;
}
