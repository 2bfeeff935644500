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

private:
    Ref<AudioMixer> mixer;
};

} // namespace Engine
