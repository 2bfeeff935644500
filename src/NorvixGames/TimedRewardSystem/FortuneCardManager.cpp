/*
 * Runs a card deal: closed cards gather at a point, fan out, and go back one at a time, each
 * replaced by a copy of a reward card picked by weight. FortuneCardManager drives this as a
 * coroutine, with the opening flag barring a second deal, and FortuneCard swaps itself for the
 * copy. The open button starts a deal when its timed reward is collected and stays hidden between
 * the start and complete events. Reward cards in the list are templates that stay inactive; the
 * copies are what the player sees.
 */
#include "NorvixGames/TimedRewardSystem/FortuneCardManager.h"

#include "NorvixGames/AudioSystem/AudioManager.h"
#include "NorvixGames/TimedRewardSystem/WeightedPick.h"
#include "NorvixGames/Utilities/UIRectExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace NorvixGames::TimedRewardSystem {

RewardCardBase* RewardCardBase::CreateClone(const Engine::Vector3& position, const Engine::Quaternion& rotation) const {
    auto* copy = Engine::SceneObject::Instantiate(this, GetSceneObject()->Parent(), false);
    copy->GetTransform()->SetPositionAndRotation(position, rotation);
    return copy;
}

// Remembers the laid-out place before a deal moves the card. Deals aim at these stored places, so
// they do not drift from one deal to the next.
void FortuneCard::Start() { startPos = GetTransform()->Position(); }

// Hides this card and shows an active copy of the template in its place. The reward is granted on
// the copy, not on the template. A second call before ResetCard does nothing, so a card grants at
// most once per deal.
void FortuneCard::OpenCard(RewardCardBase* rewardCard) {
    if (opened || !rewardCard) return;
    opened = true;
    GetSceneObject()->SetActive(false);
    auto* clone = rewardCard->CreateClone(GetTransform()->Position(), GetTransform()->Rotation());
    cloneRewardCard = clone;
    clone->GetSceneObject()->SetActive(true);
    // A centred pivot makes the punch below scale the card about its middle.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(clone->GetTransform()))
        Utilities::UIRectExtensions::SetPivot(rect, {0.5f, 0.5f});
    Engine::Tweens::PunchScale(clone->GetTransform(), {0.05f, 0.05f, 0.05f}, 0.4f, 10, 1.f);
    clone->OnReward();
}

void FortuneCard::ResetCard() {
    if (!opened) return;
    opened = false;
    GetSceneObject()->SetActive(true);
    if (auto* clone = cloneRewardCard.Get()) Engine::Object::Destroy(clone->GetSceneObject());
    cloneRewardCard = nullptr;
}

// Both lists are built once, before any copy exists, so copies made later under the same parent
// never join the templates.
void FortuneCardManager::Awake() {
    fortuneCards.clear();
    for (auto* card : GetComponentsInChildren<FortuneCard>()) fortuneCards.emplace_back(card);
    rewardCards.clear();
    for (auto* card : GetComponentsInChildren<RewardCardBase>()) rewardCards.emplace_back(card);
    for (auto& card : rewardCards) card->GetSceneObject()->SetActive(false);
}

void FortuneCardManager::OpenCards() {
    if (opening) return;
    StartCoroutine(OpenRoutine());
}

// Spreads the cards still closed evenly around upright and waits for all the turns. Opened cards
// are left out, so the fan narrows as the deal goes on.
Engine::Routine FortuneCardManager::Fan() {
    std::vector<FortuneCard*> closed;
    for (auto& card : fortuneCards)
        if (card && !card->IsOpened()) closed.push_back(card.Get());
    // With five closed cards and a cardAngle of 10, rot starts at 10 * 4 * -0.5 = -20 and the
    // cards turn to 20, 10, 0, -10 and -20 degrees. A single card gets 0. The signed cast keeps an
    // empty list from wrapping around.
    float rot = cardAngle * static_cast<float>(static_cast<int>(closed.size()) - 1) * -0.5f;
    std::vector<Engine::Tween> tweens;
    for (auto* card : closed) {
        tweens.push_back(Engine::Tweens::LocalRotate(card->GetTransform(), Engine::Vector3{0.f, 0.f, -rot}, 0.2f));
        rot += cardAngle;
    }
    for (auto& tween : tweens) co_await tween.WaitForCompletion();
}

Engine::Routine FortuneCardManager::OpenRoutine() {
    opening = true;
    OnOpenStart.Raise();
    for (auto& card : fortuneCards)
        if (card) card->ResetCard();
    co_await Engine::WaitForSeconds(0.4f);

    // Without a wait point the cards skip the gathering and fan out where they are.
    if (cardWaitPoint) {
        auto gather = Engine::Tweens::CreateSequence();
        const Engine::Vector3 waitPoint = cardWaitPoint->Position();
        for (auto& card : fortuneCards) {
            if (!card || !card->GetSceneObject()->ActiveInHierarchy()) continue;
            gather.Join(Engine::Tweens::Move(card->GetTransform(), waitPoint, 0.75f));
            gather.Join(Engine::Tweens::Scale(card->GetTransform(), Engine::Vector3{0.75f, 0.75f, 0.75f}, 0.75f));
        }
        co_await gather.WaitForCompletion();
    }
    co_await Fan();
    co_await Engine::WaitForSeconds(1.f);

    const size_t n = fortuneCards.size();
    // Cards leave from the end of the list while places fill from the front: of three cards, card
    // 2 goes to place 0, card 1 to place 1 and card 0 to place 2.
    for (size_t k = 0; k < n; ++k) {
        // A handle, not a pointer: the card may be destroyed while it is dealt.
        const Engine::Ref<FortuneCard> card = fortuneCards[n - 1 - k];
        FortuneCard* slot = fortuneCards[k].Get();
        if (!card || !slot) continue;
        if (cardAudio)
            if (auto* source = AudioSystem::AudioManager::GetAudioSource(cardAudio.Get())) source->Play();
        auto deal = Engine::Tweens::CreateSequence();
        deal.Join(Engine::Tweens::LocalRotate(card->GetTransform(), Engine::Quaternion::Identity(), 0.4f));
        deal.Join(Engine::Tweens::Scale(card->GetTransform(), Engine::Vector3{1.f, 1.f, 1.f}, 0.4f));
        deal.Join(Engine::Tweens::Move(card->GetTransform(), slot->StartPos(), 0.4f));
        co_await deal.WaitForCompletion();

        // The card may have gone during the wait, so the handle is tested again before use.
        if (!card) continue;
        std::vector<RewardCardBase*> rewards;
        // Rebuilt in full for each card, so the same reward can come up more than once in a deal.
        // Empty handles stay in as null to keep the indices matching.
        for (auto& reward : rewardCards) rewards.push_back(reward.Get());
        const int picked = WeightedPick::Pick(rewards);
        // A negative index means no pick; the card then lies dealt but closed.
        if (picked >= 0) card->OpenCard(rewards[static_cast<size_t>(picked)]);
        co_await Fan();
    }
    co_await Engine::WaitForSeconds(1.f);
    Finish();
}

void FortuneCardManager::Finish() {
    if (cardAudio) AudioSystem::AudioManager::DestroyAudioSource(cardAudio.Get());
    // Cleared before the event because the open button shows itself in response, and its refresh
    // on being enabled asks IsOpening.
    opening = false;
    OnOpenComplete.Raise();
}

// Ends a running deal early, so listeners still get the complete event. Cards not yet opened grant
// nothing.
void FortuneCardManager::OnDisable() {
    if (!opening) return;
    StopAllCoroutines();
    Finish();
}

bool FortuneCardOpenButton::IsReady() {
    return DefaultTimedRewardButton::IsReady() && fortuneCardManager && !fortuneCardManager->IsOpening();
}

// Subscribed from creation to destruction rather than while enabled: Hide disables this button,
// and it must still hear the complete event to come back.
void FortuneCardOpenButton::OnCreated() {
    DefaultTimedRewardButton::OnCreated();
    if (!fortuneCardManager) return;
    fortuneCardManager->OnOpenStart.Add(this, &FortuneCardOpenButton::Hide);
    fortuneCardManager->OnOpenComplete.Add(this, &FortuneCardOpenButton::Show);
}

void FortuneCardOpenButton::OnDestroy() {
    DefaultTimedRewardButton::OnDestroy();
    if (!fortuneCardManager) return;
    fortuneCardManager->OnOpenStart.Remove(this, &FortuneCardOpenButton::Hide);
    fortuneCardManager->OnOpenComplete.Remove(this, &FortuneCardOpenButton::Show);
}

void FortuneCardOpenButton::OnReward() {
    if (fortuneCardManager) fortuneCardManager->OpenCards();
}

} // namespace NorvixGames::TimedRewardSystem
