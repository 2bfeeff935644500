#pragma once
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/PurchaseSystem/IPurchasable.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace NorvixGames::PurchaseSystem {

// Shows a purchasable's prices and whether it is owned; follows its purchase and return notices.
// The item is not owned: the caller keeps it alive while the view shows it.
class PaidItemView : public Engine::Behaviour {
public:
    struct PriceElements {
        Engine::Ref<Engine::Text> Text;
        CurrencySystem::GameCurrencyRef Currency;
    };
    using ItemChangeCallback = Engine::Event<IPurchasable*, IPurchasable*>;

    std::vector<PriceElements> priceElements;
    Engine::Ref<Engine::SceneObject> purchasedState;
    Engine::Ref<Engine::SceneObject> notPurchasedState;
    ItemChangeCallback OnItemChanged;

    IPurchasable* Item() const { return item; }
    void Initialize(IPurchasable* newItem);

    void OnDestroy() override { Initialize(nullptr); }

private:
    void Refresh();

    IPurchasable* item = nullptr;
};

} // namespace NorvixGames::PurchaseSystem
