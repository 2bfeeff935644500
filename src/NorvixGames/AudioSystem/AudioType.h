#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Asset.h"

namespace NorvixGames::AudioSystem {

// One sound as data: its clip and how a source plays it. The values are asset data, fixed when
// the asset is made.
class AudioType : public Engine::Asset {
public:
    struct Data {
        Engine::AudioClip* Clip = nullptr;
        Engine::AudioMixerGroup* Output = nullptr;
        bool Loop = false;
        bool PlayOnCreate = false;
        float Pitch = 1.f;
        float Volume = 0.f;
        float SpatialBlend = 0.f;
    };

    AudioType() = default;
    AudioType(std::string name, const Data& data);
    static AudioType* Create(std::string name, const Data& data);

    Engine::AudioClip* Clip() const { return clip.Get(); }
    Engine::AudioMixerGroup* Output() const { return output.Get(); }
    bool Loop() const { return loop; }
    bool PlayOnCreate() const { return playOnCreate; }
    // Kept within -3..3.
    float Pitch() const { return pitch; }
    // Kept within 0..1.
    float Volume() const { return volume; }
    // 0 is 2D, 1 fully 3D; kept within 0..1.
    float SpatialBlend() const { return spatialBlend; }

private:
    Engine::Ref<Engine::AudioClip> clip;
    Engine::Ref<Engine::AudioMixerGroup> output;
    bool loop = false;
    bool playOnCreate = false;
    float pitch = 1.f;
    float volume = 0.f;
    float spatialBlend = 0.f;
};

} // namespace NorvixGames::AudioSystem
