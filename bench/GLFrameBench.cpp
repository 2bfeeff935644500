/*
 * Brings up the playing map, warms it up for 60 frames, then times 200 frames by hand, drawn
 * either by the GL renderer on a real window or in software. The window is made before the map,
 * which takes its renderer, and being declared first it is also destroyed after the map. The
 * samples of each frame end up as medians in the counters, beside the counts of what the scene
 * holds.
 */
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

#include "PlayingMap.h"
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

using namespace BenchSupport;

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A shown window with a GL 3.3 core context current, and the GL renderer on it.
struct GLWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Engine::GLRenderer> renderer;
    std::string error;

    // Stops at the first step that fails, leaving error set and renderer null, so callers test
    // renderer. The destructor still runs on such a half-built window, hence its null checks.
    GLWindow(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return;
        }
        // These attributes must precede SDL_CreateWindow, which chooses the window's pixel format
        // by them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window = SDL_CreateWindow("drive_bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (window) context = SDL_GL_CreateContext(window);
        // A failed window leaves context null too, so this one test covers both calls.
        if (!context) {
            error = SDL_GetError();
            return;
        }
        // With vsync on, the swap could wait for the display, and the wall time would measure its
        // refresh rate.
        SDL_GL_SetSwapInterval(0);
        renderer = Engine::GLRenderer::Create(error);
    }
    ~GLWindow() {
        // Reset by hand while the context still exists: the member's own destructor would run
        // after this body, with the context already deleted.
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
    PlayingMap map(40, width, height, gl ? window->renderer.get() : nullptr);
    if (!map.ready) {
        state.SkipWithError("the map with its HUD, driver and traffic did not come up");
        return;
    }
    auto frame = [&] {
        Engine::RenderService::Get().RenderScreen();
        if (gl) {
            window->Present();
            glFinish();
        } else {
            map.Present();
        }
    };
    // First-use costs fall into these frames, ahead of both the upload baseline and the samples.
    for (int i = 0; i < 60; ++i) {
        map.runtime.Step(FrameTime);
        frame();
    }
    {
        size_t tris = 0, drawn = 0;
        // Renderers can share a mesh, so meshes are told apart by address, while triangles are
        // summed per renderer: two renderers on one 100-triangle mesh give meshes 1, renderers 2,
        // triangles 200.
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
    // Held by value, as the numbers of before must stay put while the timed frames run.
    const Engine::GLRenderer::Stats before = gl ? window->renderer->GetStats() : Engine::GLRenderer::Stats{};
    std::vector<double> cpu, draw, wall;
    for (auto _ : state) {
        map.runtime.Step(FrameTime);
        // The clocks start after the step, which keeps simulation out of all three samples.
        const double c0 = ThreadSeconds(), w0 = WallSeconds();
        Engine::RenderService::Get().RenderScreen();
        // Splits the CPU time into drawing and presenting: with c0 = 1.000, cd = 1.004 and c1 =
        // 1.006 s, draw gets 4 ms and cpu 6 ms.
        const double cd = ThreadSeconds();
        if (gl) {
            window->Present();
            glFinish();
        } else {
            map.Present();
        }
        const double c1 = ThreadSeconds(), w1 = WallSeconds();
        cpu.push_back(c1 - c0);
        draw.push_back(cd - c0);
        wall.push_back(w1 - w0);
        // UseManualTime needs this in each iteration, in seconds.
        state.SetIterationTime(w1 - w0);
    }
    // A median keeps a few stalled frames from shifting the result; 1e3 turns seconds into
    // milliseconds.
    state.counters["cpu_ms"] = Median(cpu) * 1e3;
    state.counters["draw_cpu_ms"] = Median(draw) * 1e3;
    state.counters["wall_ms"] = Median(wall) * 1e3;
    if (gl) {
        // In steady state nothing is sent again: the scene and the pictures went up once.
        const auto& after = window->renderer->GetStats();
        // Uploads are differences across the timed frames; the two draw counts are taken as they
        // stand after the last one.
        state.counters["scene_uploads"] = static_cast<double>(after.sceneUploads - before.sceneUploads);
        state.counters["picture_uploads"] = static_cast<double>(after.textureUploads - before.textureUploads);
        state.counters["scene_draws"] = after.sceneDraws;
        state.counters["ui_draws"] = after.interfaceDraws;
    }
    if (gl && window->renderer->ErrorCount() > 0) state.SkipWithError("GL errors while drawing");
    state.SetLabel(gl ? "gl" : "software");
}
// The fixed iteration count spares the library's search for one, which would call the function
// repeatedly and build the map each time.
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
