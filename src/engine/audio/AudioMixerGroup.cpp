#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer* mixer) : Asset(std::move(name)), mixer(mixer) {}

AudioMixer* AudioMixerGroup::Mixer() const { return mixer.Get(); }

float AudioMixerGroup::Gain() const {
    float decibels = 0.f;
    if (volumeParameter.empty() || !mixer || !mixer->GetFloat(volumeParameter, decibels)) return 1.f;
    // The mixer's floor: -80 dB is off, as its volume sliders mean it.
    if (!(decibels > -80.f)) return 0.f;
    return std::pow(10.f, std::fmin(decibels, 20.f) / 20.f);
}

} // namespace Engine
