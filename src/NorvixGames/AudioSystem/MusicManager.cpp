/*
 * Runs the single music channel on top of the sound pool. Play picks a track, StartSource plays
 * its pooled source and arms a delayed call for the track's end, and that call replays, picks
 * again or does nothing, as the playlist says. Stopping or pausing must cancel the call, or the
 * next track would start anyway.
 */
#include "NorvixGames/AudioSystem/MusicManager.h"

#include "NorvixGames/AudioSystem/AudioManager.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::AudioSystem {

ENGINE_LOAD_HOOK(AfterSceneLoad, &MusicManager::Initialize);

void MusicManager::Initialize() {
    auto* object = Engine::SceneObject::Create("MusicManager (Instance)");
    instance = object->AddComponent<MusicManager>();
    Engine::SceneObject::DontDestroyOnLoad(object);
}

void MusicManager::Play(MusicType* musicType) {
    if (instance) instance->PlayType(musicType);
}
void MusicManager::Replay() {
    if (instance) instance->ReplayTrack();
}
void MusicManager::Continue() {
    if (instance) instance->ContinueTrack();
}
void MusicManager::Pause() {
    if (instance) instance->PauseTrack();
}
void MusicManager::Stop() {
    if (instance) instance->StopTrack();
}

void MusicManager::PlayType(MusicType* musicType) {
    if (!musicType) return;
    // The old track is stopped while lastMusic still names it, since StopTrack uses that to
    // release its source.
    if (lastMusicType) StopTrack();
    lastMusicType = musicType;
    if (musicType->Musics().empty()) {
        Engine::Log::Warning("MusicManager: the playlist '" + musicType->Name() + "' has no tracks.");
        // With no track remembered, a later Replay does nothing instead of bringing back the
        // previous playlist's track.
        lastMusic = nullptr;
        return;
    }
    lastMusic = musicType->GetRandomMusic();
    StartSource();
}

void MusicManager::StartSource() {
    lastMusicSource = AudioManager::GetAudioSource(lastMusic.Get());
    auto* source = lastMusicSource.Get();
    if (!source) return;
    source->Play();
    ArmComplete(0.f);
}

void MusicManager::ArmComplete(float playedSeconds) {
    // Cancelling first keeps at most one end call pending, even when Continue is called on a track
    // that was never paused.
    CancelInvoke(CompleteCall);
    // A track of no length would end at once, again and again.
    auto* source = lastMusicSource.Get();
    const float length = source && source->Clip() ? source->Clip()->Length() : 0.f;
    if (!(length > 0.f)) return;
    // A 180-second track continued at 50 seconds arms the call 130 seconds ahead; a negative rest
    // is raised to 0 below.
    const float rest = length - playedSeconds;
    Engine::Ref<MusicManager> self(this);
    Invoke(CompleteCall, rest > 0.f ? rest : 0.f, [self] {
        if (self) self->OnMusicComplete();
    });
}

// Gives the source back by destroying it, but keeps lastMusic and lastMusicType, so Replay still
// works after Stop.
void MusicManager::StopTrack() {
    CancelInvoke(CompleteCall);
    if (auto* source = lastMusicSource.Get()) source->Stop();
    if (lastMusic) AudioManager::DestroyAudioSource(lastMusic.Get());
    lastMusicSource = nullptr;
}

void MusicManager::PauseTrack() {
    auto* source = lastMusicSource.Get();
    if (!source) return;
    source->Pause();
    CancelInvoke(CompleteCall);
}

void MusicManager::ContinueTrack() {
    auto* source = lastMusicSource.Get();
    if (!source) return;
    source->UnPause();
    // The end call was cancelled by the pause, so it is armed again from the source's current
    // position.
    ArmComplete(source->Time());
}

void MusicManager::ReplayTrack() {
    if (!lastMusic) return;
    StopTrack();
    StartSource();
}

void MusicManager::OnMusicComplete() {
    if (!lastMusicType) return;
    switch (lastMusicType->Loop()) {
    // Draws afresh from the whole playlist, so the same track may come up twice running.
    case MusicType::LoopType::RandomMusic: PlayType(lastMusicType.Get()); break;
    case MusicType::LoopType::LastMusic: ReplayTrack(); break;
    case MusicType::LoopType::None: break;
    }
}

} // namespace NorvixGames::AudioSystem
