/*
 * Picks a wheel item by weight, turns the spinner to its sector and grants it when the turn ends.
 * The pick is made before the turn and kept in pending, so Finish can grant it whether the spin
 * runs out or the wheel is disabled.
 */
#include "NorvixGames/TimedRewardSystem/FortuneWheel.h"

#include "NorvixGames/AudioSystem/AudioManager.h"
#include "NorvixGames/TimedRewardSystem/WeightedPick.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace NorvixGames::TimedRewardSystem {

// Sectors are centred on index * step, so u = 0.5 hits the middle. Item 2 of 8 with u = 0.5 gives
// 45 * 1.5 + 22.5 = 90 degrees. The count must not be zero.
float FortuneWheel::ItemAngle(int index, int count, float u) {
    const float step = 360.f / static_cast<float>(count);
    return step * (static_cast<float>(index) - 0.5f) + u * step;
}

void FortuneWheel::Spin() {
    if (spinning) return;
    StartCoroutine(SpinRoutine());
}

Engine::Routine FortuneWheel::SpinRoutine() {
    spinning = true;
    OnSpinStart.Raise();
    if (spinAudio)
        if (auto* source = AudioSystem::AudioManager::GetAudioSource(spinAudio.Get())) source->Play();

    std::vector<FortuneWheelItemBase*> items;
    for (auto& item : rewardItems) items.push_back(item.Get());
    const int index = WeightedPick::Pick(items);
    if (index < 0 || !spinner) {
        Finish();
        co_return;
    }
    pending = items[static_cast<size_t>(index)];
    pending->OnPick();
    const float angle = ItemAngle(index, static_cast<int>(items.size()), Engine::Random::Value());
    Engine::Vector3 end = spinner->LocalEulerAngles();
    // An absolute target, not added to the current angle; 2880 degrees are eight full turns and
    // leave the stopping point unchanged.
    end.z = angle + EXTRA_TURNS_DEGREES;
    spinTween = Engine::Tweens::LocalRotate(spinner.Get(), end, spinDuration, Engine::RotateMode::FastBeyond360)
                    .SetEase(Engine::Ease::OutCubic);
    co_await spinTween.WaitForCompletion();
    Finish();
}

void FortuneWheel::Finish() {
    if (auto* item = pending.Get()) {
        // Cleared before the grant, so one pick cannot be granted twice.
        pending = nullptr;
        item->OnReward();
        Engine::Tweens::PunchScale(item->GetTransform(), {0.05f, 0.05f, 0.05f}, 0.4f, 10, 1.f);
    }
    if (spinAudio) AudioSystem::AudioManager::DestroyAudioSource(spinAudio.Get());
    spinning = false;
    OnSpinComplete.Raise();
}

void FortuneWheel::OnDisable() {
    if (!spinning) return;
    // Stopped first so that SpinRoutine does not reach Finish as well.
    StopAllCoroutines();
    spinTween.Kill(true);
    Finish();
}

bool FortuneWheelSpinButton::IsReady() {
    return DefaultTimedRewardButton::IsReady() && fortuneWheel && !fortuneWheel->IsSpinning();
}

void FortuneWheelSpinButton::OnReward() {
    if (fortuneWheel) fortuneWheel->Spin();
}

} // namespace NorvixGames::TimedRewardSystem
