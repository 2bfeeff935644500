/*
 * Builds the game's sound objects on demand and wires them into scenes. The mixer, effects, tracks
 * and playlists go through Shared, which keeps each one in Engine::Resources under a "Sounds/"
 * name. Asking for a playlist therefore pulls in its tracks, their clips and the music group, and
 * through that group the mixer. Effects and placed sources play into the effects group of the same
 * mixer. The Add functions create or fill scene objects, and a load hook gives the credit currency
 * its two effects.
 */
#include "content/Audio/GameSounds.h"

#include <memory>
#include <utility>

#include "NorvixGames/AudioSystem/AudioType.h"
#include "NorvixGames/AudioSystem/AudioVolumeManager.h"
#include "NorvixGames/AudioSystem/MusicPlayer.h"
#include "NorvixGames/AudioSystem/MusicType.h"
#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/vehicles/VehicleAudio.h"

namespace Content {

namespace {

using NorvixGames::AudioSystem::AudioType;
using NorvixGames::AudioSystem::MusicType;

constexpr const char* MixerName = "Sounds/GameMixer";
constexpr float MusicVolume = 0.3f;

// Looks the name up first and runs make only on a miss, so the arguments of the first call decide
// what is stored: Effect("UIClick", 0.8f) followed by Effect("UIClick", 0.5f) returns the object
// with 0.8. Making may itself call Shared for other names, as a playlist does for its tracks,
// because the result is stored only after make has returned.
template <class T, class Make> T* Shared(const std::string& name, Make make) {
    if (auto* found = Engine::Resources::Find<T>(name)) return found;
    return Engine::Resources::Store(name, make());
}

// The name prefix differs from the one in Effect, so a clip can serve as a track and as an effect,
// each with its own group and volume.
AudioType* Track(const std::string& clipName) {
    return Shared<AudioType>("Sounds/Music/" + clipName, [&] {
        AudioType::Data data;
        data.Clip = GameSounds::Clip(clipName);
        data.Output = GameSounds::MusicGroup();
        data.Volume = MusicVolume;
        return std::make_unique<AudioType>(clipName, data);
    });
}

// The credit box chimes when credit comes in and clicks when it is spent.
void SetCurrencySounds() {
    auto* settings = NorvixGames::CurrencySystem::GameCurrencySettings::Instance();
    // Without the settings object the hook makes neither effect and changes nothing.
    if (!settings) return;
    settings->Credit.incrementAudio = GameSounds::Effect("RewardChime", 0.8f);
    settings->Credit.decrementAudio = GameSounds::Effect("UIClick", 0.8f);
}

} // namespace

ENGINE_LOAD_HOOK(AfterSceneLoad, &SetCurrencySounds);

Engine::AudioClip* GameSounds::Clip(const std::string& name) {
    // A null is passed on, not replaced: Effect, Track and Source hand over whatever comes back,
    // and a type made without its clip stays stored that way for later calls.
    auto* clip = Engine::AudioClip::Load(name);
    if (!clip) Engine::Log::Warning("GameSounds: no clip '" + name + "' in the resources");
    return clip;
}

Engine::AudioMixer* GameSounds::Mixer() {
    return Shared<Engine::AudioMixer>(MixerName, [] {
        auto mixer = std::make_unique<Engine::AudioMixer>("GameMixer");
        // The groups take their volume from these parameters, and AddVolumeManager hands the
        // manager the same two constants. A parameter renamed in only one of the places would cut
        // the volume setting off from its group.
        mixer->ExposeParameter(MusicVolumeParameter, 0.f);
        mixer->ExposeParameter(EffectsVolumeParameter, 0.f);
        mixer->CreateGroup("Music")->SetVolumeParameter(MusicVolumeParameter);
        mixer->CreateGroup("Effects")->SetVolumeParameter(EffectsVolumeParameter);
        return mixer;
    });
}

// The name must match a group created in Mixer(), which this call also makes on first use.
Engine::AudioMixerGroup* GameSounds::MusicGroup() { return Mixer()->FindGroup("Music"); }

Engine::AudioMixerGroup* GameSounds::EffectsGroup() { return Mixer()->FindGroup("Effects"); }

AudioType* GameSounds::Effect(const std::string& clipName, float volume) {
    return Shared<AudioType>("Sounds/Effects/" + clipName, [&] {
        AudioType::Data data;
        data.Clip = Clip(clipName);
        data.Output = EffectsGroup();
        data.Volume = volume;
        return std::make_unique<AudioType>(clipName, data);
    });
}

MusicType* GameSounds::GarageMusic() {
    // The track is requested inside the lambda, so once the playlist is stored a call costs a
    // single lookup.
    return Shared<MusicType>("Sounds/GarageMusic", [] {
        return std::make_unique<MusicType>("GarageMusic", MusicType::LoopType::LastMusic,
                                           std::vector<AudioType*>{Track("MusicGarage")});
    });
}

MusicType* GameSounds::DriveMusic() {
    return Shared<MusicType>("Sounds/DriveMusic", [] {
        return std::make_unique<MusicType>("DriveMusic", MusicType::LoopType::RandomMusic,
                                           std::vector<AudioType*>{Track("MusicDrive"), Track("MusicCruise")});
    });
}

void GameSounds::AddMusic(MusicType* playlist) {
    auto* object = Engine::SceneObject::Create("Music");
    // Inactive until the playlist and both methods are set: the player is to start on creation,
    // and on an active object it could wake with no playlist.
    object->SetActive(false);
    auto* player = object->AddComponent<NorvixGames::AudioSystem::MusicPlayer>();
    player->type = playlist;
    player->playMethod = NorvixGames::AudioSystem::MusicPlayer::PlayMethod::Created;
    player->stopMethod = NorvixGames::AudioSystem::MusicPlayer::StopMethod::Destroyed;
    object->SetActive(true);
}

void GameSounds::AddVolumeManager() {
    using NorvixGames::AudioSystem::AudioVolumeData;
    using Manager = NorvixGames::AudioSystem::AudioVolumeManager;
    auto* object = Engine::SceneObject::Create("AudioVolumeManager");
    // Inactive for the same reason as in AddMusic: the list of types has to be filled before the
    // manager wakes.
    object->SetActive(false);
    auto* manager = object->AddComponent<Manager>();
    // The key names both the stored object and the data in it. "music_volume" is kept as
    // "Sounds/music_volume", so a second call gets the same volume object back.
    auto volume = [](const char* key) {
        return Shared<AudioVolumeData>(std::string("Sounds/") + key,
                                       [&] { return std::make_unique<AudioVolumeData>(key, key, 1.f); });
    };
    // Pairs each mixer parameter with the key of its volume, MusicVolume with music_volume for
    // example. A further volume needs a pair here and a parameter exposed in Mixer().
    for (auto [parameter, key] : {std::pair{MusicVolumeParameter, MusicVolumeKey},
                                  std::pair{EffectsVolumeParameter, EffectsVolumeKey}}) {
        Manager::AudioType entry;
        entry.AudioMixer = Mixer();
        entry.VolumeParam = parameter;
        entry.VolumeData = volume(key);
        manager->types.push_back(entry);
    }
    object->SetActive(true);
}

Engine::AudioSource* GameSounds::Source(const std::string& name, Engine::SceneObject* parent,
                                        const Engine::Vector3& localPosition, const std::string& clipName,
                                        float volume, bool loop, bool spatial, float nearDistance) {
    auto* object = Engine::SceneObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(localPosition);
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(Clip(clipName));
    source->SetOutputAudioMixerGroup(EffectsGroup());
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->SetSpatialBlend(spatial ? 1.f : 0.f);
    source->SetMinDistance(nearDistance);
    // The far limit is the same for every source made here, so nearDistance has to stay below 80;
    // the engine loops use 9 and the horn 6.
    source->SetMaxDistance(80.f);
    return source;
}

void GameSounds::AddEngineSounds(Engine::SceneObject* car, Engine::VehicleAudio* audio) {
    // Under the bonnet, at full volume as far as the chase camera.
    const Engine::Vector3 bonnet{0.f, 0.6f, 1.4f};
    // The two engine loops begin at volume 0 and stay inaudible until it is raised, while the horn
    // has its 0.7 from the start and only needs to be played. The horn loops too, so it sounds
    // until it is stopped.
    audio->engineSound = Source("EngineSound", car, bonnet, "EngineLoop", 0.f, true, true, 9.f);
    audio->idleSound = Source("IdleSound", car, bonnet, "EngineIdle", 0.f, true, true, 9.f);
    audio->hornSound = Source("HornSound", car, {0.f, 0.5f, 2.f}, "Horn", 0.7f, true, true, 6.f);
}

} // namespace Content
