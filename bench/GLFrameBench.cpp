#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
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
#include "engine/render/GLRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/physics/Mesh.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

// The map frame drawn by each renderer at two window sizes: wall time and the main thread's CPU
// time of drawing and presenting it. Run it under a virtual display big enough for the window:
//     xvfb-run -a -s "-screen 0 1920x1080x24" ./drive_bench --benchmark_filter=BM_MapFrameDrawn
namespace {

using Project::GameManager;

constexpr float FrameTime = 1.f / 60.f;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double>& v) {
    if (v.empty()) return 0.;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

std::string CurrentScreen() {
    auto& viewport = NorvixGames::VixGUI::ViewportManager::CurrentViewport();
    if (!viewport || viewport->Screens().empty() || !viewport->Screens()[0]) return {};
    return viewport->Screens()[0]->Name();
}

// A shown window with a GL 3.3 core context current, and the GL renderer on it.
struct GLWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Engine::GLRenderer> renderer;
    std::string error;

    GLWindow(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window = SDL_CreateWindow("drive_bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) {
            error = SDL_GetError();
            return;
        }
        SDL_GL_SetSwapInterval(0);
        renderer = Engine::GLRenderer::Create(error);
    }
    ~GLWindow() {
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void Present() {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        renderer->PresentToWindow(w, h);
        SDL_GL_SwapWindow(window);
    }
};

// The game booted to the main menu, into the map through the scene loader, the play HUD up, the
// player in the car holding the throttle key, and 40 traffic cars on the loop.
struct PlayingMap {
    Engine::Log::Capture quiet;
    Engine::Runtime runtime;
    bool ready = false;

    PlayingMap(int width, int height, Engine::IRenderBackend* backend) {
        auto dir = std::filesystem::temp_directory_path() / "drive-bench-gl-map";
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
        runtime.RunFor(1.2f);
        auto* manager = Project::TrafficManager::Instance();
        if (!manager) return;
        auto* road = manager->TrafficComponent();
        road->maxSpawnDistance = 400.f;
        road->despawnDistance = 500.f;
        road->SetVehicleCount(40);
        road->SetActiveVehicleCount(40);
        if (!runtime.RunUntil([road] { return road->VehiclesOnRoad() == 40; }, 10.f)) return;
        ready = true;
    }
    ~PlayingMap() {
        Engine::Input::SetKey(Engine::KeyCode::W, false);
        Engine::RenderService::Get().SetBackend(nullptr);
        Engine::Application::SetPersistentDataPath({});
    }
};

// What the software path hands the window: the buffer turned top row first.
void CopyForWindow(std::vector<std::uint8_t>& window) {
    const auto& screen = Engine::RenderService::Get().ScreenBuffer();
    const int w = screen.Width(), h = screen.Height();
    const size_t row = static_cast<size_t>(w) * 4;
    window.resize(row * static_cast<size_t>(h));
    const auto* colors = reinterpret_cast<const std::uint8_t*>(screen.ColorBuffer().data());
    for (int y = 0; y < h; ++y) std::memcpy(&window[static_cast<size_t>(h - 1 - y) * row], colors + y * row, row);
}

// Per frame: the step (not counted), then drawing and presenting. With GL the frame waits for the
// device (glFinish), so the wall time holds the pixels too; the main thread's CPU time does not
// count that wait.
void BM_MapFrameDrawn(benchmark::State& state) {
    const bool gl = state.range(0) == 1;
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    std::unique_ptr<GLWindow> window;
    if (gl) {
        window = std::make_unique<GLWindow>(width, height);
        if (!window->renderer) {
            state.SkipWithError(("no GL renderer: " + window->error).c_str());
            return;
        }
    }
    PlayingMap map(width, height, gl ? window->renderer.get() : nullptr);
    if (!map.ready) {
        state.SkipWithError("the map with its HUD, driver and traffic did not come up");
        return;
    }
    std::vector<std::uint8_t> copy;
    auto frame = [&] {
        Engine::RenderService::Get().RenderScreen();
        if (gl) {
            window->Present();
            glFinish();
        } else {
            CopyForWindow(copy);
        }
    };
    for (int i = 0; i < 60; ++i) {
        map.runtime.Step(FrameTime);
        frame();
    }
    {
        size_t tris = 0, drawn = 0;
        std::set<const void*> distinct;
        for (auto& r : Engine::RenderService::Get().Renderers())
            if (r && r->IsActiveAndEnabled() && r->RenderedMesh()) distinct.insert(r->RenderedMesh());
        state.counters["meshes"] = static_cast<double>(distinct.size());
        for (auto& r : Engine::RenderService::Get().Renderers())
            if (r && r->IsActiveAndEnabled() && r->RenderedMesh()) { tris += r->RenderedMesh()->TriangleCount(); ++drawn; }
        state.counters["triangles"] = static_cast<double>(tris);
        state.counters["renderers"] = static_cast<double>(drawn);
        state.counters["lights"] = static_cast<double>(Engine::RenderService::Get().Lights().size());
    }
    const Engine::GLRenderer::Stats before = gl ? window->renderer->GetStats() : Engine::GLRenderer::Stats{};
    std::vector<double> cpu, draw, wall;
    for (auto _ : state) {
        map.runtime.Step(FrameTime);
        const double c0 = ThreadSeconds(), w0 = WallSeconds();
        Engine::RenderService::Get().RenderScreen();
        const double cd = ThreadSeconds();
        if (gl) {
            window->Present();
            glFinish();
        } else {
            CopyForWindow(copy);
        }
        const double c1 = ThreadSeconds(), w1 = WallSeconds();
        cpu.push_back(c1 - c0);
        draw.push_back(cd - c0);
        wall.push_back(w1 - w0);
        state.SetIterationTime(w1 - w0);
    }
    state.counters["cpu_ms"] = Median(cpu) * 1e3;
    state.counters["draw_cpu_ms"] = Median(draw) * 1e3;
    state.counters["wall_ms"] = Median(wall) * 1e3;
    if (gl) {
        // In steady state nothing is sent again: the scene and the pictures went up once.
        const auto& after = window->renderer->GetStats();
        state.counters["scene_uploads"] = static_cast<double>(after.sceneUploads - before.sceneUploads);
        state.counters["picture_uploads"] = static_cast<double>(after.textureUploads - before.textureUploads);
        state.counters["scene_draws"] = after.sceneDraws;
        state.counters["ui_draws"] = after.interfaceDraws;
    }
    if (gl && window->renderer->ErrorCount() > 0) state.SkipWithError("GL errors while drawing");
    state.SetLabel(gl ? "gl" : "software");
}
BENCHMARK(BM_MapFrameDrawn)
    ->ArgNames({"gl", "w", "h"})
    ->Args({0, 1280, 720})
    ->Args({1, 1280, 720})
    ->Args({0, 1920, 1080})
    ->Args({1, 1920, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

} // namespace
