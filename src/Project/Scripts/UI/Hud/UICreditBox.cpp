/*
 * Listens to the credit balance while enabled and spawns a floating number for each visible
 * change. The handler rounds the difference, picks the gain or loss template and hands both to
 * Spawn, which places the number where the template sits. The two test methods go straight to
 * Spawn and leave the balance untouched.
 */
#include "Project/Scripts/UI/Hud/UICreditBox.h"

#include <algorithm>
#include <cmath>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Project {

using NorvixGames::CurrencySystem::GameCurrencySettings;

void UICreditBox::Awake() {
    // The templates themselves stay hidden; either one may be unassigned.
    for (auto* effect : {increaseEffect.Get(), decreaseEffect.Get()})
        if (effect) effect->GetSceneObject()->SetActive(false);
}

void UICreditBox::OnEnable() {
    if (auto* settings = GameCurrencySettings::Instance())
        settings->Credit.OnValueChange.Add(this, &UICreditBox::OnCreditChange);
}

void UICreditBox::OnDisable() {
    if (auto* settings = GameCurrencySettings::Instance())
        settings->Credit.OnValueChange.Remove(this, &UICreditBox::OnCreditChange);
}

void UICreditBox::OnCreditChange(float oldValue, float newValue) {
    if (oldValue == newValue) return;
    // Shown in the currency's own precision, as the balance is.
    float change = newValue - oldValue;
    if (auto* settings = GameCurrencySettings::Instance()) {
        // With 2 decimals the scale is 100, so a change of 1.234 becomes 123.4, then 123, then
        // 1.23. A negative setting counts as 0 and rounds to whole units.
        const float scale = std::pow(10.f, static_cast<float>(std::max(settings->Credit.Decimals, 0)));
        change = std::round(change * scale) / scale;
    }
    // A change below half the smallest unit rounds to zero and would otherwise pop up as a
    // meaningless 0.
    if (change == 0.f) return;
    Spawn(oldValue < newValue ? increaseEffect.Get() : decreaseEffect.Get(), change);
}

void UICreditBox::TestIncrease() { Spawn(increaseEffect.Get(), 50.f); }
void UICreditBox::TestDecrease() { Spawn(decreaseEffect.Get(), -10.f); }

void UICreditBox::Spawn(const Engine::FloatingNumber* effect, float value) {
    if (!effect) return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(effect->GetTransform());
    auto* parent = dynamic_cast<Engine::RectTransform*>(effect->GetSceneObject()->Parent()
                                                            ? effect->GetSceneObject()->Parent()->GetTransform()
                                                            : nullptr);
    // A template without a RectTransform spawns at the default position.
    effect->Spawn(value, parent, rect ? rect->AnchoredPosition() : Engine::Vector2());
}

} // namespace Project
