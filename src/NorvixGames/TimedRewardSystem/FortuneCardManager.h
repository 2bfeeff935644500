#pragma once
#include <vector>

#include "NorvixGames/AudioSystem/AudioType.h"
#include "NorvixGames/TimedRewardSystem/TimedRewardButtonBase.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::TimedRewardSystem {

class RewardCardBase : public Engine::Behaviour {
public:
    int Chance = 1;
    virtual void OnReward() = 0;
    // A copy of this card's object at that world pose, under the same parent.
    RewardCardBase* CreateClone(const Engine::Vector3& position, const Engine::Quaternion& rotation) const;
};

class RewardCard : public RewardCardBase {
public:
    Engine::NoticeList<> onReward;
    void OnReward() override { onReward.Invoke(); }
};

// A face-down card that turns into a reward card shown in its place.
class FortuneCard : public Engine::Behaviour {
public:
    Engine::Vector3 StartPos() const { return startPos; }
    bool IsOpened() const { return opened; }
    RewardCardBase* CloneRewardCard() const { return cloneRewardCard.Get(); }

    void Start() override;
    void OpenCard(RewardCardBase* rewardCard);
    void ResetCard();

private:
    Engine::Vector3 startPos;
    bool opened = false;
    Engine::Ref<RewardCardBase> cloneRewardCard;
};

// Gathers its cards into a fanned stack and deals them back one by one, each turning into a
// reward card picked by weight.
class FortuneCardManager : public Engine::Behaviour {
public:
    float cardAngle = 10.f;
    Engine::Ref<Engine::RectTransform> cardWaitPoint;
    Engine::Ref<AudioSystem::AudioType> cardAudio;
    std::vector<Engine::Ref<FortuneCard>> fortuneCards;
    std::vector<Engine::Ref<RewardCardBase>> rewardCards;
    Engine::Event<> OnOpenStart;
    Engine::Event<> OnOpenComplete;

    bool IsOpening() const { return opening; }
    void OpenCards();

    void Awake() override;
    void OnDisable() override;

private:
    Engine::Routine OpenRoutine();
    Engine::Routine Fan();
    void Finish();

    bool opening = false;
};

// Hidden from the start of a deal to its end.
class FortuneCardOpenButton : public DefaultTimedRewardButton {
public:
    Engine::Ref<FortuneCardManager> fortuneCardManager;
    bool IsReady() override;
    void OnDestroy() override;

protected:
    void OnCreated() override;
    void OnReward() override;

private:
    void Hide() { GetSceneObject()->SetActive(false); }
    void Show() { GetSceneObject()->SetActive(true); }
};

} // namespace NorvixGames::TimedRewardSystem
