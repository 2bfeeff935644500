#pragma once
#include "NorvixGames/AudioSystem/AudioType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace NorvixGames::AudioSystem {

// Applies a sound type to an audio source placed in a scene, starting it when the type says so.
class AudioSourceInitializer : public Engine::Behaviour {
public:
    // Scene data; an empty source means the object's own.
    Engine::Ref<Engine::AudioSource> source;
    Engine::Ref<AudioType> audio;

    void Awake() override;
};

} // namespace NorvixGames::AudioSystem
