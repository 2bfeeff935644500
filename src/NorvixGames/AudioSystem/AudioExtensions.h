#pragma once
#include "NorvixGames/AudioSystem/AudioType.h"
#include "engine/audio/AudioSource.h"

namespace NorvixGames::AudioSystem {

class AudioExtensions {
public:
    // Copies the sound's settings onto the source.
    static void SetAudio(Engine::AudioSource* source, const AudioType* audio);
};

} // namespace NorvixGames::AudioSystem
