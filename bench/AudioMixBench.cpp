// Mixing one frame of sound (1/60 s at 44.1 kHz, stereo) from 32 playing sources on OpenAL Soft's
// loopback device, against the floor of copying the same samples: each source's samples that the
// frame plays, and the mixed output. The floor runs first and leaves its time per frame; the mix
// benchmarks after it report "x_floor", their own time per frame divided by the floor's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

using namespace Engine;

namespace {

constexpr int Sources = 32;
constexpr int Rate = 44100;
constexpr int ClipRate = 22050;
constexpr int FrameSamples = Rate / 60;

double floorNanoseconds = 0.0;

WavData Tone(float hz) {
    WavData data;
    data.Channels = 1;
    data.Frequency = ClipRate;
    for (int i = 0; i < ClipRate; ++i)
        data.Samples.push_back(static_cast<int16_t>(8000.0 * std::sin(2.0 * 3.14159265358979 * hz * i / ClipRate)));
    return data;
}

// 32 looping one-second tones, half of them placed around the listener in 3D, all playing.
struct Band {
    Runtime runtime;
    std::unique_ptr<AudioDevice> device;
    std::vector<AudioSource*> sources;
    AudioDevice::Listener listener;

    Band() {
        std::string error;
        device = AudioDevice::OpenLoopback(Rate, error);
        for (int i = 0; i < Sources; ++i) {
            auto* object = SceneObject::Create("Source" + std::to_string(i));
            object->GetTransform()->SetPosition({std::cos(i * 0.7f) * 10.f, 0.f, std::sin(i * 0.7f) * 10.f});
            auto* source = object->AddComponent<AudioSource>();
            source->SetClip(AudioClip::Create("Tone" + std::to_string(i), Tone(110.f + 20.f * i)));
            source->SetLoop(true);
            source->SetVolume(0.5f);
            source->SetPitch(0.8f + 0.01f * i);
            source->SetSpatialBlend(i % 2 ? 1.f : 0.f);
            source->Play();
            sources.push_back(source);
        }
        if (device) device->Sync(sources, listener);
    }
};

void BM_AudioCopy32SourcesFloor(benchmark::State& state) {
    std::vector<std::vector<int16_t>> clips;
    for (int i = 0; i < Sources; ++i) clips.push_back(Tone(110.f + 20.f * i).Samples);
    // The clips are at half the output rate: a frame plays half as many of their samples.
    const size_t read = FrameSamples / 2 + 1;
    std::vector<int16_t> gathered(Sources * read);
    std::vector<float> output(FrameSamples * 2), mixed(FrameSamples * 2, 0.25f);
    size_t at = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < Sources; ++i) std::memcpy(&gathered[i * read], &clips[i][at], read * sizeof(int16_t));
        std::memcpy(output.data(), mixed.data(), output.size() * sizeof(float));
        benchmark::DoNotOptimize(gathered.data());
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
        at = (at + read) % (ClipRate - read);
    }
    floorNanoseconds =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / state.iterations();
}
BENCHMARK(BM_AudioCopy32SourcesFloor);

void Report(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / state.iterations();
    if (floorNanoseconds > 0) state.counters["x_floor"] = ns / floorNanoseconds;
}

// The mixer's own work for one frame of sound.
void BM_AudioMix32SourcesOneFrame(benchmark::State& state) {
    Band band;
    if (!band.device) {
        state.SkipWithError("no loopback device");
        return;
    }
    std::vector<float> out;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        band.device->Render(FrameSamples, out);
        benchmark::DoNotOptimize(out.data());
    }
    Report(state, start);
}
BENCHMARK(BM_AudioMix32SourcesOneFrame);

// As the game runs it: the voices follow their sources, then the frame is mixed.
void BM_AudioSyncAndMix32SourcesOneFrame(benchmark::State& state) {
    Band band;
    if (!band.device) {
        state.SkipWithError("no loopback device");
        return;
    }
    std::vector<float> out;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        band.device->Sync(band.sources, band.listener);
        band.device->Render(FrameSamples, out);
        benchmark::DoNotOptimize(out.data());
    }
    Report(state, start);
}
BENCHMARK(BM_AudioSyncAndMix32SourcesOneFrame);

} // namespace
