/*
 * Applies the settings stored in an audio type to an audio source, without starting playback.
 */
#include "NorvixGames/AudioSystem/AudioExtensions.h"

namespace NorvixGames::AudioSystem {

void AudioExtensions::SetAudio(Engine::AudioSource* source, const AudioType* audio) {
    // With either one missing, the source keeps all its present settings.
    if (!source || !audio) return;
    source->SetClip(audio->Clip());
    source->SetOutputAudioMixerGroup(audio->Output());
    source->SetLoop(audio->Loop());
    source->SetVolume(audio->Volume());
    source->SetSpatialBlend(audio->SpatialBlend());
    source->SetPlayOnAwake(audio->PlayOnCreate());
    source->SetPitch(audio->Pitch());
}

} // namespace NorvixGames::AudioSystem
