#pragma once
#include <vector>

#include "NorvixGames/AudioSystem/AudioType.h"
#include "NorvixGames/TimedRewardSystem/TimedRewardButtonBase.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::TimedRewardSystem {

class FortuneWheelItemBase : public Engine::Behaviour {
public:
    int Chance = 1;
    // The wheel picked this item and starts to turn towards it; OnReward follows when it stops.
    virtual void OnPick() {}
    virtual void OnReward() = 0;
};

class FortuneWheelItem : public FortuneWheelItemBase {
public:
    // Lets a reward be kept safe for the length of the spin.
    Engine::NoticeList<> onPick;
    Engine::NoticeList<> onReward;
    void OnPick() override { onPick.Invoke(); }
    void OnReward() override { onReward.Invoke(); }
};

// Spins to one item picked by weight and grants it. A spin cut short by disabling the wheel
// still grants the picked item.
class FortuneWheel : public Engine::Behaviour {
public:
    static constexpr float EXTRA_TURNS_DEGREES = 2880.f;

    float spinDuration = 10.f;
    Engine::Ref<AudioSystem::AudioType> spinAudio;
    Engine::Ref<Engine::RectTransform> spinner;
    std::vector<Engine::Ref<FortuneWheelItemBase>> rewardItems;
    Engine::Event<> OnSpinStart;
    Engine::Event<> OnSpinComplete;

    bool IsSpinning() const { return spinning; }
    void Spin();

    // Where the spinner stops for item `index` of `count`: a point `u` (0 to 1) across its sector.
    static float ItemAngle(int index, int count, float u);

    void OnDisable() override;

private:
    Engine::Routine SpinRoutine();
    void Finish();

    bool spinning = false;
    Engine::Ref<FortuneWheelItemBase> pending;
    Engine::Tween spinTween;
};

class FortuneWheelSpinButton : public DefaultTimedRewardButton {
public:
    Engine::Ref<FortuneWheel> fortuneWheel;
    bool IsReady() override;

protected:
    void OnReward() override;
};

} // namespace NorvixGames::TimedRewardSystem
