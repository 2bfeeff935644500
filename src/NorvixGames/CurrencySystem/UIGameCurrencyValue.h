#pragma once
#include "NorvixGames/CurrencySystem/UIGameCurrencyComponentBase.h"
#include "engine/ui/Text.h"

namespace NorvixGames::CurrencySystem {

// Shows the currency's live value in the text element on the same object.
class UIGameCurrencyValue : public UIGameCurrencyComponentBase {
public:
    bool enablePrefix = false;
    bool enableSuffix = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(float oldValue, float newValue);
    void Refresh();

    Engine::Ref<Engine::Text> textMesh;
    GameCurrency* subscribed = nullptr;
};

} // namespace NorvixGames::CurrencySystem
