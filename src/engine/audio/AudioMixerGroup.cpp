#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer* mixer) : Asset(std::move(name)), mixer(mixer) {}

AudioMixer* AudioMixerGroup::Mixer() const { return mixer.Get(); }

} // namespace Engine
