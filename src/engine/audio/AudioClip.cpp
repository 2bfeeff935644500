#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace Engine {

AudioClip::AudioClip(std::string name, float lengthSeconds, int channels, int frequency)
    : Asset(std::move(name)), length(lengthSeconds), channels(channels), frequency(frequency) {
    if (!(lengthSeconds >= 0.f)) throw std::invalid_argument("Audio clip length can not be negative");
    if (channels < 1) throw std::invalid_argument("Audio clip needs at least one channel");
    if (frequency < 1) throw std::invalid_argument("Audio clip frequency must be positive");
}

AudioClip* AudioClip::Create(const std::string& name, float lengthSeconds, int channels, int frequency) {
    return Runtime::Current().CreateAsset<AudioClip>(name, lengthSeconds, channels, frequency);
}

AudioClip* AudioClip::Load(const std::string& name) {
    AudioClip* clip = Resources::Load<AudioClip>(Folder + name);
    // Resources names an asset by its path; a clip reads by its own name.
    if (clip && clip->Name() != name) clip->SetName(name);
    return clip;
}

} // namespace Engine
