#pragma once
#include "NorvixGames/CurrencySystem/UIGameCurrencyComponentBase.h"
#include "engine/ui/Image.h"

namespace NorvixGames::CurrencySystem {

// Shows the currency's icon in the image on the same object.
class UIGameCurrencyIcon : public UIGameCurrencyComponentBase {
public:
    void Awake() override;

private:
    Engine::Ref<Engine::Image> image;
};

} // namespace NorvixGames::CurrencySystem
