#pragma once
#include "NorvixGames/AudioSystem/MusicType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace NorvixGames::AudioSystem {

// The game's one music channel: one playlist, one track at a time, through the sound pool. At a
// track's end ("OnMusicComplete", on scaled time) the playlist says what follows.
class MusicManager : public Engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -99;
    static constexpr const char* CompleteCall = "OnMusicComplete";

    // Load hook after the first scene: creates "MusicManager (Instance)" and keeps it across loads.
    static void Initialize();
    static MusicManager* Instance() { return instance.Get(); }

    static void Play(MusicType* musicType);
    static void Replay();
    static void Continue();
    static void Pause();
    static void Stop();

    AudioType* LastMusic() const { return lastMusic.Get(); }
    MusicType* LastMusicType() const { return lastMusicType.Get(); }
    // Null while stopped.
    Engine::AudioSource* LastMusicSource() const { return lastMusicSource.Get(); }

private:
    void PlayType(MusicType* musicType);
    void ReplayTrack();
    void ContinueTrack();
    void PauseTrack();
    void StopTrack();
    void StartSource();
    // Arms the end step for the rest of the track after `playedSeconds`; a track without length
    // arms nothing.
    void ArmComplete(float playedSeconds);
    void OnMusicComplete();

    static inline Engine::Ref<MusicManager> instance;
    Engine::Ref<AudioType> lastMusic;
    Engine::Ref<MusicType> lastMusicType;
    Engine::Ref<Engine::AudioSource> lastMusicSource;
};

} // namespace NorvixGames::AudioSystem
