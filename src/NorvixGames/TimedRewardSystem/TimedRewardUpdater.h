#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace NorvixGames::TimedRewardSystem {

class TimedReward;

// Loads every configured reward on its first frame and polls each once a second of game time.
class TimedRewardUpdater : public Engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "DailyRewardUpdater (Instance)";

    // Load hook after the first scene.
    static void Initialize();
    static TimedRewardUpdater* Instance() { return instance.Get(); }

    void Start() override;

private:
    static Engine::Routine Poll(TimedReward* reward);
    static inline Engine::Ref<TimedRewardUpdater> instance;
};

} // namespace NorvixGames::TimedRewardSystem
