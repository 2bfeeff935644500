#pragma once
#include <memory>
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/PurchaseSystem/IPurchasable.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace NorvixGames::PurchaseSystem {

// Shows a purchasable's prices and whether it is owned; follows its purchase and return notices.
// The item is not owned; once it is destroyed the view reads as showing none.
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

    IPurchasable* Item() const { return itemLifetime.expired() ? nullptr : item; }
    void Initialize(IPurchasable* newItem);

    void OnDestroy() override { Initialize(nullptr); }

private:
    void Refresh();

    IPurchasable* item = nullptr;
    std::weak_ptr<const void> itemLifetime;
};

} // namespace NorvixGames::PurchaseSystem
