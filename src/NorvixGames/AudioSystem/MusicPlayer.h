#pragma once
#include "NorvixGames/AudioSystem/MusicType.h"
#include "engine/core/Component.h"

namespace NorvixGames::AudioSystem {

// Starts and stops a playlist on the music channel at the moments of its object's life the scene chose.
class MusicPlayer : public Engine::Behaviour {
public:
    enum class PlayMethod { Manual = 0, Created = 1, Enabled = 2 };
    enum class StopMethod { Manual = 0, Disabled = 1, Destroyed = 2 };

    Engine::Ref<MusicType> type;
    PlayMethod playMethod = PlayMethod::Manual;
    StopMethod stopMethod = StopMethod::Manual;

    void Play();
    void Stop();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace NorvixGames::AudioSystem
