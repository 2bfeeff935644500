#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "AllocationCounter.h"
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
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/vehicles/VehicleController.h"

namespace {

using namespace BenchSupport;

// Sets every element at memory speed: a first block by value, then doubling copies of it.
template <class T>
void Clear(std::vector<T>& buffer, T value) {
    size_t done = std::min<size_t>(buffer.size(), 1024);
    std::fill_n(buffer.data(), done, value);
    while (done < buffer.size()) {
        const size_t chunk = std::min(done, buffer.size() - done);
        std::memcpy(buffer.data() + done, buffer.data(), chunk * sizeof(T));
        done += chunk;
    }
}

// The least a frame's memory traffic can cost here: the colour and depth clears and the window's
// copy of the same buffers.
struct BandwidthFloor {
    std::vector<std::uint32_t> color;
    std::vector<float> depth;
    std::vector<std::uint8_t> window;

    BandwidthFloor(int w, int h)
        : color(static_cast<size_t>(w) * h), depth(color.size()), window(color.size() * 4) {}
    void Frame(int w, int h) {
        Clear(color, 0xff806040u);
        Clear(depth, 1.f);
        const size_t row = static_cast<size_t>(w) * 4;
        const auto* src = reinterpret_cast<const std::uint8_t*>(color.data());
        for (int y = 0; y < h; ++y) std::memcpy(&window[static_cast<size_t>(h - 1 - y) * row], src + y * row, row);
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
    // Median of thread CPU seconds over `runs` frames.
    double Measure(int w, int h, int runs = 200) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            double t0 = ThreadSeconds();
            Frame(w, h);
            times.push_back(ThreadSeconds() - t0);
        }
        std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
        return times[static_cast<size_t>(runs / 2)];
    }
};


// The whole frame the player sees at the screen size of the arguments: step, 3D, UI and the
// window's copy, each share in ms (medians of thread CPU time), the frame against the bandwidth
// floor measured in the same run, the allocations of a frame and how many frames made any (the
// rest being events such as a save, the next music track or a box's first text at a size).
void BM_MapFrame(benchmark::State& state) {
    PlayingMap map(40, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!map.ready) {
        state.SkipWithError("the map with its HUD, driver and traffic did not come up");
        return;
    }
    std::vector<double> step, draw3D, drawUI, present, whole;
    // Room for every sample up front, so that the loop's own bookkeeping allocates nothing.
    const auto samples = static_cast<size_t>(state.max_iterations);
    for (auto* list : {&step, &draw3D, &drawUI, &present, &whole}) list->reserve(samples);
    const long allocationsBefore = Bench::Allocations();
    const long bytesBefore = Bench::AllocatedBytes();
    long framesAllocating = 0;
    for (auto _ : state) {
        const long frameAllocations = Bench::Allocations();
        double t0 = ThreadSeconds();
        map.Step();
        double t1 = ThreadSeconds();
        map.Draw3D();
        double t2 = ThreadSeconds();
        map.DrawUI();
        double t3 = ThreadSeconds();
        map.Present();
        double t4 = ThreadSeconds();
        step.push_back(t1 - t0);
        draw3D.push_back(t2 - t1);
        drawUI.push_back(t3 - t2);
        present.push_back(t4 - t3);
        whole.push_back(t4 - t0);
        if (Bench::Allocations() != frameAllocations) ++framesAllocating;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(Bench::Allocations() - allocationsBefore) / frames;
    state.counters["bytes/frame"] = static_cast<double>(Bench::AllocatedBytes() - bytesBefore) / frames;
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
    const auto& screen = Engine::RenderService::Get().ScreenBuffer();
    BandwidthFloor floor(screen.Width(), screen.Height());
    const double floorSeconds = floor.Measure(screen.Width(), screen.Height());
    const double frame = Median(whole);
    state.counters["step_ms"] = Median(step) * 1e3;
    state.counters["3d_ms"] = Median(draw3D) * 1e3;
    state.counters["ui_ms"] = Median(drawUI) * 1e3;
    state.counters["present_ms"] = Median(present) * 1e3;
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["x_floor"] = floorSeconds > 0. ? frame / floorSeconds : 0.;
    map.Report(state);
}
BENCHMARK(BM_MapFrame)
    ->ArgNames({"width", "height"})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// The logic and physics step of that frame alone (the frame's own render pass draws nothing to
// the screen).
void BM_MapStepWith40TrafficCars(benchmark::State& state) {
    PlayingMap map(40);
    if (!map.ready) {
        state.SkipWithError("the map did not come up");
        return;
    }
    for (auto _ : state) map.Step();
    map.Report(state);
}
BENCHMARK(BM_MapStepWith40TrafficCars)->Unit(benchmark::kMillisecond)->Iterations(600);

// The 3D pass of that frame: clears and the map with the car and its traffic.
void BM_MapDraw3DWith40TrafficCars(benchmark::State& state) {
    PlayingMap map(40);
    if (!map.ready) {
        state.SkipWithError("the map did not come up");
        return;
    }
    for (auto _ : state) PlayingMap::Draw3D();
}
BENCHMARK(BM_MapDraw3DWith40TrafficCars)->Unit(benchmark::kMillisecond)->Iterations(300);

// The play HUD drawn over the 3D frame, which is drawn again outside the timing each time.
void BM_MapDrawPlayHud(benchmark::State& state) {
    PlayingMap map(0);
    if (!map.ready) {
        state.SkipWithError("the map did not come up");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        PlayingMap::Draw3D();
        state.ResumeTiming();
        PlayingMap::DrawUI();
    }
}
BENCHMARK(BM_MapDrawPlayHud)->Unit(benchmark::kMillisecond)->Iterations(300);

// A capture of that frame encoded as PNG, as the capture option and F12 write it.
void BM_MapCaptureToPNG(benchmark::State& state) {
    PlayingMap map(40);
    if (!map.ready) {
        state.SkipWithError("the map did not come up");
        return;
    }
    const auto& screen = Engine::RenderService::Get().ScreenBuffer();
    size_t bytes = 0;
    for (auto _ : state) bytes = Engine::Texture2D::EncodeToPNG(screen.ColorBuffer(), screen.Width(), screen.Height()).size();
    state.counters["png_kb"] = static_cast<double>(bytes) / 1024.;
}
BENCHMARK(BM_MapCaptureToPNG)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
