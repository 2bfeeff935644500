#pragma once
#include <cstdint>
#include <unordered_map>

#include "NorvixGames/AudioSystem/AudioType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace NorvixGames::AudioSystem {

// The persistent sound pool: one audio source per sound type, made on first request and reused.
// A source never starts by itself; callers play it.
class AudioManager : public Engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -100;

    // Load hook after the first scene: creates "AudioManager (Instance)" and keeps it across loads.
    static void Initialize();
    static AudioManager* Instance() { return instance.Get(); }

    // The source of `audio`, created when missing or destroyed; null without a manager or a type.
    static Engine::AudioSource* GetAudioSource(const AudioType* audio);
    static void DestroyAudioSource(const AudioType* audio);
    // Moves the source of `audio` under `target`, keeping its world pose.
    static void AttachAudio(const AudioType* audio, Engine::Transform* target);

private:
    Engine::AudioSource* GetOrAddSource(const AudioType* audio);

    static inline Engine::Ref<AudioManager> instance;
    std::unordered_map<uint64_t, Engine::Ref<Engine::AudioSource>> sources;
};

} // namespace NorvixGames::AudioSystem
