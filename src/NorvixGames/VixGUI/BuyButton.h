#pragma once
#include <functional>
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrency.h"
#include "NorvixGames/PurchaseSystem/IPurchasable.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace NorvixGames::VixGUI {

// Shows a price with the currency's icon and pays it on click. Every Initialize replaces the
// click listeners that code added before; those bound in the scene stay.
class BuyButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> priceIcon;
    Engine::Ref<Engine::Text> priceText;

    // What a purchase stores, made at the click.
    using Records = std::function<std::vector<CurrencySystem::StoredRecord>()>;

    // What the player is told when a purchase could not be saved: the table entry, else the text.
    static constexpr const char* NOT_SAVED_TABLE = "UI";
    static constexpr const char* NOT_SAVED_ENTRY = "PurchaseNotSaved";
    static constexpr const char* NOT_SAVED_MESSAGE = "The purchase could not be saved. Nothing was charged.";
    // Tells the player, in a toast, that a purchase could not be saved.
    static void ShowNotSaved();

    // Pays `price`, then calls `onBuy`, then asks for an interstitial; short funds raise
    // NotEnoughMoneyEvent. The currency must outlive the handler.
    void Initialize(CurrencySystem::GameCurrency& currency, int price, std::function<void()> onBuy);
    // The same, but the payment and what `records` gives are saved in one step, so a purchase
    // lands whole or not at all. A negative price is a failed purchase, logged; a purchase that
    // cannot be saved tells the player, takes nothing and calls nothing.
    void Initialize(CurrencySystem::GameCurrency& currency, int price, Records records, std::function<void()> onBuy);
    // Buys `purchasable` (throws UnexpectedCurrencyType when it has no price in `currency`).
    void Initialize(CurrencySystem::GameCurrency& currency, PurchaseSystem::IPurchasable& purchasable,
                    std::function<void()> onBuy);

private:
    void Show(const CurrencySystem::GameCurrency& currency, int price);
    void Bind(std::function<void()> handler);

    Engine::Ref<Engine::Button> button;
};

} // namespace NorvixGames::VixGUI
