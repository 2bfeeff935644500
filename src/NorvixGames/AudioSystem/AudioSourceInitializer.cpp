/*
 * Configures a scene's audio source from its sound type on waking. The settings go on before any
 * play, so the sound starts with its own clip and volume.
 */
#include "NorvixGames/AudioSystem/AudioSourceInitializer.h"

#include "NorvixGames/AudioSystem/AudioExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::AudioSystem {

void AudioSourceInitializer::Awake() {
    // A source assigned in the scene wins; the object's own is only looked up when none is set.
    if (!source) source = GetComponent<Engine::AudioSource>();
    if (!source || !audio) {
        Engine::Log::Error("AudioSourceInitializer on '" + Name() + "' needs an audio source and a sound type.");
        return;
    }
    AudioExtensions::SetAudio(source.Get(), audio.Get());
    if (audio->PlayOnCreate()) source->Play();
}

} // namespace NorvixGames::AudioSystem
