/*
 * Connects the widgets to their currency. The icon is set once on Awake; the value text subscribes
 * to change notices while enabled, and redraws from the currency at each notice.
 */
#include "NorvixGames/CurrencySystem/UIGameCurrencyIcon.h"
#include "NorvixGames/CurrencySystem/UIGameCurrencyValue.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::CurrencySystem {

namespace {
GameCurrency* Resolve(GameCurrencyRef& ref, const Engine::Component& owner) {
    auto* currency = ref.GetBase();
    // Names the object and the identifier so that a wrong scene entry can be found; callers still
    // have to handle null.
    if (!currency) Engine::Log::Error(owner.Name() + ": no currency with identifier '" + ref.identifier + "'");
    return currency;
}
} // namespace

void UIGameCurrencyIcon::Awake() {
    image = GetComponent<Engine::Image>();
    auto* currency = Resolve(Currency, *this);
    if (image && currency) image->SetSprite(currency->Icon.Get());
}

void UIGameCurrencyValue::Awake() { textMesh = GetComponent<Engine::Text>(); }

void UIGameCurrencyValue::OnEnable() {
    subscribed = Resolve(Currency, *this);
    if (!subscribed) return;
    subscribed->OnValueChange.Add(this, &UIGameCurrencyValue::OnValueChanged);
    // Notices report only later changes, so the current value is drawn at once.
    Refresh();
}

void UIGameCurrencyValue::OnDisable() {
    // The currency may belong to a settings asset that is gone already.
    if (subscribed && Currency.GetBase() == subscribed)
        subscribed->OnValueChange.Remove(this, &UIGameCurrencyValue::OnValueChanged);
    subscribed = nullptr;
}

// The passed values are ignored; Refresh reads the balance from the currency itself.
void UIGameCurrencyValue::OnValueChanged(float, float) { Refresh(); }

void UIGameCurrencyValue::Refresh() {
    auto* currency = Currency.GetBase();
    if (!currency || !textMesh) return;
    textMesh->SetText(currency->ToStringVal(currency->Value(), currency->Decimals, enablePrefix, enableSuffix, true));
}

} // namespace NorvixGames::CurrencySystem
