#pragma once
// The game as the frame benchmarks meet it: booted into the map with the play HUD, the player
// driving and the traffic on the loop.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/UIScreen.h"
#include "NorvixGames/VixGUI/Viewport.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "Project/Scripts/Managers/TrafficManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "content/Input/InputActions.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/vehicles/VehicleController.h"

namespace BenchSupport {

using Project::GameManager;

constexpr float FrameTime = 1.f / 60.f;

inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline std::string CurrentScreen() {
    auto& viewport = NorvixGames::VixGUI::ViewportManager::CurrentViewport();
    if (!viewport || viewport->Screens().empty() || !viewport->Screens()[0]) return {};
    return viewport->Screens()[0]->Name();
}

// The game as a player meets it (at 1280x720 unless asked otherwise): booted to the main menu, into the map through the
// scene loader, the play HUD up, the player seated in the car holding the throttle key, and
// `traffic` traffic cars on the loop.
struct PlayingMap {
    Engine::Log::Capture quiet;
    Engine::Runtime runtime;
    std::vector<std::uint8_t> window; // what the window's streaming texture receives
    bool ready = false;

    // Drawn by `backend` when one is given, else by the software renderer.
    explicit PlayingMap(int traffic, int width = 1280, int height = 720, Engine::IRenderBackend* backend = nullptr) {
        auto dir = std::filesystem::temp_directory_path() / "drive-bench-map";
        std::filesystem::remove_all(dir);
        Engine::Application::SetPersistentDataPath(dir);
        Engine::Screen::SetResolution(width, height);
        Engine::RenderService::Get().SetBackend(backend);
        // The first visit's tutorial would cover the HUD.
        NorvixGames::QuickDatabase::QuickDB::Set<GameManager::TutorialData>(GameManager::TutorialKey, {true});
        runtime.Boot();
        Content::InputActions::LoadBindings().Apply();
        if (!runtime.RunUntil([] { return CurrentScreen() == "UIMainMenuScreen"; }, 10.f)) return;
        Project::TrafficManager::SetDensity(0.f);
        Project::SceneLoadManager::Instance()->LoadScene(Content::MapScene::Name);
        if (!runtime.RunUntil([] { return CurrentScreen() == "UIPlayMenuScreen"; }, 15.f)) return;
        auto* vehicle = GameManager::PlayerVehicle();
        if (!vehicle || !vehicle->SetDriver(GameManager::Player())) return;
        Engine::Input::SetKey(Engine::KeyCode::W, true);
        // Past the traffic manager's delayed start, which applies the saved density.
        runtime.RunFor(1.2f);
        if (auto* manager = Project::TrafficManager::Instance(); manager && traffic > 0) {
            auto* road = manager->TrafficComponent();
            // Room on the lanes for all of them: the whole loop.
            road->maxSpawnDistance = 400.f;
            road->despawnDistance = 500.f;
            road->SetVehicleCount(traffic);
            road->SetActiveVehicleCount(traffic);
            if (!runtime.RunUntil([road, traffic] { return road->VehiclesOnRoad() == traffic; }, 10.f)) return;
        }
        // Up to speed, and every cache warm.
        for (int i = 0; i < 120; ++i) Frame();
        ready = true;
    }
    ~PlayingMap() {
        Engine::Input::SetKey(Engine::KeyCode::W, false);
        Engine::RenderService::Get().SetBackend(nullptr);
        Engine::Application::SetPersistentDataPath({});
    }

    void Step() { runtime.Step(FrameTime); }
    static void Draw3D() { Engine::RenderService::Get().RenderScreenCameras(); }
    static void DrawUI() { Engine::RenderService::Get().RenderScreenCanvases(); }
    // The window's copy: the buffer's first row is the bottom one, the window's the top one.
    void Present() {
        const auto& screen = Engine::RenderService::Get().ScreenBuffer();
        const int w = screen.Width(), h = screen.Height();
        const size_t row = static_cast<size_t>(w) * 4;
        window.resize(row * static_cast<size_t>(h));
        const auto* colors = reinterpret_cast<const std::uint8_t*>(screen.ColorBuffer().data());
        for (int y = 0; y < h; ++y) std::memcpy(&window[static_cast<size_t>(h - 1 - y) * row], colors + y * row, row);
    }
    void Frame() {
        Step();
        Draw3D();
        DrawUI();
        Present();
    }

    void Report(benchmark::State& state) const {
        state.counters["kmh"] = GameManager::PlayerVehicle()
                                    ? GameManager::PlayerVehicle()->VehicleController->Speed() * 3.6f
                                    : 0.f;
        if (auto* manager = Project::TrafficManager::Instance())
            state.counters["traffic"] = static_cast<double>(manager->TrafficComponent()->VehiclesOnRoad());
    }
};


inline double Median(std::vector<double>& v) {
    if (v.empty()) return 0.;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

} // namespace BenchSupport
