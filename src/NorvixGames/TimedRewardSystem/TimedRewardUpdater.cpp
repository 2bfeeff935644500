#include "NorvixGames/TimedRewardSystem/TimedRewardUpdater.h"

#include "NorvixGames/TimedRewardSystem/TimedRewardSettings.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::TimedRewardSystem {

ENGINE_LOAD_HOOK(AfterSceneLoad, &TimedRewardUpdater::Initialize);

void TimedRewardUpdater::Initialize() {
    auto* object = Engine::SceneObject::Create(OBJECT_NAME);
    instance = object->AddComponent<TimedRewardUpdater>();
    Engine::SceneObject::DontDestroyOnLoad(object);
}

void TimedRewardUpdater::Start() {
    auto* settings = TimedRewardSettings::Instance();
    if (!settings) return;
    // The list is not resized during the run, so the entries stay where they are.
    for (auto& reward : settings->RewardTypes) {
        reward.Load();
        StartCoroutine(Poll(&reward));
    }
}

Engine::Routine TimedRewardUpdater::Poll(TimedReward* reward) {
    while (true) {
        // A reward already up would start a routine that ends at once, a frame's allocation a second.
        if (!reward->IsTimeUp()) co_await reward->WaitForReadyAndBroadcast();
        co_await Engine::WaitForSeconds(1.f);
    }
}

} // namespace NorvixGames::TimedRewardSystem
