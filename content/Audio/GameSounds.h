#pragma once
#include <string>

namespace Engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class SceneObject;
class VehicleAudio;
struct Vector3;
} // namespace Engine

namespace NorvixGames::AudioSystem {
class AudioType;
class MusicType;
} // namespace NorvixGames::AudioSystem

namespace Content {

// The game's sounds: the clips of content/Resources/Audio (made by scripts/make-sounds), the mixer
// with a music and an effects group, the sound types of the sound pool and the playlists. Each is
// made once per runtime and shared.
class GameSounds {
public:
    static constexpr const char* MusicVolumeParameter = "MusicVolume";
    static constexpr const char* EffectsVolumeParameter = "EffectsVolume";
    static constexpr const char* MusicVolumeKey = "music_volume";
    static constexpr const char* EffectsVolumeKey = "effects_volume";

    // Null, with a log line, when the clip is missing.
    static Engine::AudioClip* Clip(const std::string& name);
    static Engine::AudioMixer* Mixer();
    static Engine::AudioMixerGroup* MusicGroup();
    static Engine::AudioMixerGroup* EffectsGroup();

    // The pool's 2D effect of a clip: the reward chime, the click.
    static NorvixGames::AudioSystem::AudioType* Effect(const std::string& clipName, float volume);
    // The showroom's playlist: one calm loop, repeated.
    static NorvixGames::AudioSystem::MusicType* GarageMusic();
    // The roads' playlist: two loops, one picked at random at each end.
    static NorvixGames::AudioSystem::MusicType* DriveMusic();

    // A music player that starts `playlist` when the scene is built and stops it when it goes.
    static void AddMusic(NorvixGames::AudioSystem::MusicType* playlist);
    // The persistent manager that applies the saved music and effects volumes to the mixer.
    static void AddVolumeManager();

    // A source for the effects group on its own child object, silent until played. `spatial`
    // sources are heard from where they are, full within `nearDistance`.
    static Engine::AudioSource* Source(const std::string& name, Engine::SceneObject* parent,
                                       const Engine::Vector3& localPosition, const std::string& clipName,
                                       float volume, bool loop, bool spatial = true, float nearDistance = 3.f);
    // The engine's idle and running loops and the horn, for the car's vehicle-physics audio.
    static void AddEngineSounds(Engine::SceneObject* car, Engine::VehicleAudio* audio);
};

} // namespace Content
