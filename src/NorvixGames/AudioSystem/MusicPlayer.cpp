/*
 * Forwards an object's life events to the shared music channel, according to the chosen play and
 * stop methods.
 */
#include "NorvixGames/AudioSystem/MusicPlayer.h"

#include "NorvixGames/AudioSystem/MusicManager.h"

namespace NorvixGames::AudioSystem {

void MusicPlayer::Play() { MusicManager::Play(type.Get()); }
// Stops whatever the channel is playing, even if another player started it.
void MusicPlayer::Stop() { MusicManager::Stop(); }

void MusicPlayer::Awake() {
    if (playMethod == PlayMethod::Created) Play();
}
void MusicPlayer::OnEnable() {
    if (playMethod == PlayMethod::Enabled) Play();
}
void MusicPlayer::OnDisable() {
    if (stopMethod == StopMethod::Disabled) Stop();
}
void MusicPlayer::OnDestroy() {
    if (stopMethod == StopMethod::Destroyed) Stop();
}

} // namespace NorvixGames::AudioSystem
