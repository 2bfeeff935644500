#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Runtime.h"

namespace TestSupport {

// Listens to the current runtime: opens OpenAL Soft's loopback device, so every frame renders its
// real time of the game's mix into `samples` (interleaved left, right). Nothing reaches a speaker.
class AudioCapture {
public:
    static constexpr int Rate = 44100;

    AudioCapture() {
        auto& audio = Engine::AudioService::Get();
        ok = audio.OpenLoopback(Rate);
        audio.SetLoopbackSink([this](std::span<const float> mix) { samples.insert(samples.end(), mix.begin(), mix.end()); });
    }
    ~AudioCapture() {
        if (!Engine::Runtime::Exists()) return;
        if (auto* audio = Engine::Runtime::Current().FindService<Engine::AudioService>()) {
            audio->SetLoopbackSink(nullptr);
            audio->CloseDevice();
        }
    }
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    bool Ok() const { return ok; }
    // Frames heard so far; a mark to measure from.
    size_t Frames() const { return samples.size() / 2; }
    double Seconds() const { return static_cast<double>(Frames()) / Rate; }

    // Root mean square of frames [from, to) of one channel (0 left, 1 right) or of both (-1).
    double Rms(size_t from, size_t to, int channel = -1) const {
        to = std::min(to, Frames());
        double sum = 0;
        size_t n = 0;
        for (size_t f = from; f < to; ++f)
            for (int c = 0; c < 2; ++c)
                if (channel < 0 || channel == c) {
                    double v = samples[f * 2 + c];
                    sum += v * v;
                    ++n;
                }
        return n ? std::sqrt(sum / n) : 0.0;
    }
    double RmsSince(size_t from, int channel = -1) const { return Rms(from, Frames(), channel); }

    // The main frequency of frames [from, to) of the left channel, from its rising zero crossings.
    double Frequency(size_t from, size_t to) const {
        to = std::min(to, Frames());
        int crossings = 0;
        size_t first = 0, last = 0;
        for (size_t f = from + 1; f < to; ++f)
            if (samples[(f - 1) * 2] < 0.f && samples[f * 2] >= 0.f) {
                if (crossings++ == 0) first = f;
                last = f;
            }
        return crossings > 1 ? (crossings - 1) * static_cast<double>(Rate) / static_cast<double>(last - first) : 0.0;
    }

    std::vector<float> samples;

private:
    bool ok = false;
};

// A sine clip in code: `seconds` long at `hz`, mono, 22050 frames a second, amplitude `level`.
inline Engine::AudioClip* ToneClip(const std::string& name, float hz, float seconds, float level = 0.5f) {
    Engine::WavData data;
    data.Channels = 1;
    data.Frequency = 22050;
    const int n = static_cast<int>(seconds * data.Frequency);
    for (int i = 0; i < n; ++i)
        data.Samples.push_back(
            static_cast<int16_t>(std::lround(level * 32767.0 * std::sin(2.0 * 3.14159265358979 * hz * i / data.Frequency))));
    return Engine::AudioClip::Create(name, std::move(data));
}

} // namespace TestSupport
