#pragma once
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Json.h"

namespace Engine {

// A sound of a known length. Headless there are no samples, only the clip's format.
//
// Clips of the build load by name from "<resources>/Audio/<name>.json", e.g.
//     {"length": 2.5, "channels": 2, "frequency": 44100}
// (missing members keep their defaults), or from a factory registered with
// Resources::RegisterFactory("Audio/<name>", ...) that returns an AudioClip.
class AudioClip : public Asset {
public:
    static constexpr const char* Folder = "Audio/";

    AudioClip() = default;
    AudioClip(std::string name, float lengthSeconds, int channels = 1, int frequency = 44100);

    // A clip made in code; it lives until the runtime ends.
    static AudioClip* Create(const std::string& name, float lengthSeconds, int channels = 1, int frequency = 44100);
    // The clip of the build named `name`, loaded once per runtime; null when there is none.
    static AudioClip* Load(const std::string& name);

    // Seconds.
    float Length() const { return length; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }

private:
    float length = 0.f;
    int channels = 1;
    int frequency = 44100;
    ENGINE_FIELDS(length, channels, frequency)
};

} // namespace Engine
