#pragma once
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/PurchaseSystem/EquippablePaidObject.h"
#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace NorvixGames::PurchaseSystem {

// Pages through equippable items on the TextMultiSwitch of its object, with buy and equip buttons.
// The items are not owned: the caller keeps them alive while the switch shows them.
class EquippablePaidObjectSwitch : public Engine::Behaviour {
public:
    CurrencySystem::GameCurrencyRef currency;
    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> equipButton;
    Engine::Ref<Engine::SceneObject> equippedBadge;
    std::vector<EquippablePaidObject*> items;
    Engine::Event<> OnSwitched;
    Engine::Event<> OnEquipped;

    void Initialize(std::vector<EquippablePaidObject*> newItems);
    void Initialize();

    void Start() override;
    void OnDestroy() override;

private:
    EquippablePaidObject* CurrentItem() const;
    void Refresh();
    void Switched(const std::string&, int);
    void BuyClicked();
    void EquipClicked();

    Engine::Ref<VixGUI::TextMultiSwitch> multiSwitch;
};

} // namespace NorvixGames::PurchaseSystem
