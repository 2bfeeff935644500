// Presenting a 1280x720 frame into the window's pixels (X11's 0x00RRGGBB, top row first), the
// processor's share of a present, against the floor of copying the same bytes.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "app/Window.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"

namespace {

constexpr int Width = 1280, Height = 720;
// Written by the floor benchmark and read by BM_WindowCopyFrame, which is registered after it and
// so runs later by default. It stays 0 when a filter leaves the floor out, and then no ratio is
// reported.
double floorNanoseconds = 0.0;

void BM_WindowFrameCopyFloor(benchmark::State& state) {
    std::vector<uint32_t> frame(Width * Height, 0x80402010u), window(Width * Height);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::memcpy(window.data(), frame.data(), frame.size() * 4);
        // Nothing reads the window buffer, so without this barrier the compiler could drop the
        // copy.
        benchmark::ClobberMemory();
    }
    floorNanoseconds =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / state.iterations();
}
BENCHMARK(BM_WindowFrameCopyFloor);

void BM_WindowCopyFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::RenderTexture frame(Width, Height);
    // Spreads the pixel index over the first three channels so that neighbouring pixels differ:
    // index 300 gives 44, 1, 0, with 255 in the fourth.
    for (size_t i = 0; i < frame.ColorBuffer().size(); ++i)
        frame.ColorBuffer()[i] = {uint8_t(i), uint8_t(i >> 8), uint8_t(i >> 16), 255};
    std::vector<uint32_t> window(Width * Height);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The rows are tightly packed, 1280 * 4 = 5120 bytes from one to the next, so the target
        // is as large as the floor's.
        Drive::Window::CopyFrame(frame, window.data(), Width * 4, Width, Height, SDL_PIXELFORMAT_RGB888);
        benchmark::ClobberMemory();
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / state.iterations();
    if (floorNanoseconds > 0) state.counters["x_floor"] = ns / floorNanoseconds;
}
BENCHMARK(BM_WindowCopyFrame);

} // namespace
