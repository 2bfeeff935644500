#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/core/Asset.h"
#include "engine/core/Json.h"

namespace Engine {

// A sound of a known length, with its samples when it has any; a clip without samples plays
// silently for its length.
//
// Clips of the build load by name from "<resources>/Audio/<name>.wav", else from
// "<resources>/Audio/<name>.json", a format without samples, e.g.
//     {"length": 2.5, "channels": 2, "frequency": 44100}
// (missing members keep their defaults), or from a factory registered with
// Resources::RegisterFactory("Audio/<name>", ...) that returns an AudioClip.
class AudioClip : public Asset {
public:
    static constexpr const char* Folder = "Audio/";

    AudioClip() = default;
    AudioClip(std::string name, float lengthSeconds, int channels = 1, int frequency = 44100);
    // A clip of these samples; its length follows from them.
    AudioClip(std::string name, WavData data);

    // A clip made in code; it lives until the runtime ends.
    static AudioClip* Create(const std::string& name, float lengthSeconds, int channels = 1, int frequency = 44100);
    static AudioClip* Create(const std::string& name, WavData data);
    // The clip of the build named `name`, loaded once per runtime; null when there is none.
    static AudioClip* Load(const std::string& name);

    // Seconds.
    float Length() const { return length; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }
    bool HasSamples() const { return !samples.empty(); }
    // Interleaved 16-bit samples; empty for a clip without samples.
    const std::vector<int16_t>& Samples() const { return samples; }

private:
    float length = 0.f;
    int channels = 1;
    int frequency = 44100;
    std::vector<int16_t> samples;
    ENGINE_FIELDS(length, channels, frequency)
};

} // namespace Engine
