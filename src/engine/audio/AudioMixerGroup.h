#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace Engine {

class AudioMixer;

// One output of a mixer that sources play into. Made by AudioMixer::CreateGroup.
class AudioMixerGroup : public Asset {
public:
    AudioMixerGroup(std::string name, AudioMixer* mixer);

    AudioMixer* Mixer() const;

    // The mixer's exposed parameter, in decibels, that sets this group's volume; none: 0 dB.
    const std::string& VolumeParameter() const { return volumeParameter; }
    void SetVolumeParameter(std::string name) { volumeParameter = std::move(name); }
    // The group's linear gain from its volume parameter: 1 at 0 dB, 0 at -80 dB and below.
    float Gain() const;

private:
    Ref<AudioMixer> mixer;
    std::string volumeParameter;
};

} // namespace Engine
