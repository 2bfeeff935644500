/*
 * Shows a price and turns a click on the button into a purchase. Each Initialize fetches the
 * button, fills the icon and label, then binds one handler that holds pointers to the currency or
 * item and the price as it was then, so a new price needs another Initialize to appear. Refusals
 * take two paths: short funds raise an event for others to answer, while a purchase that could not
 * be saved shows a toast.
 */
#include "NorvixGames/VixGUI/BuyButton.h"

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/Patterns/EventManager.h"
#include "NorvixGames/PurchaseSystem/IPurchasableExtensions.h"
#include "NorvixGames/PurchaseSystem/NotEnoughMoneyEvent.h"
#include "NorvixGames/VixGUI/Toast/ToastManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/localization/LocalizedString.h"

#include <exception>
#include <string>

namespace NorvixGames::VixGUI {

using PurchaseSystem::IPurchasableExtensions;
using PurchaseSystem::NotEnoughMoneyEvent;
using PurchaseSystem::PurchaseResult;

void BuyButton::Show(const CurrencySystem::GameCurrency& currency, int price) {
    if (priceIcon) priceIcon->SetSprite(currency.Icon.Get());
    if (priceText) priceText->SetText(currency.ToStringVal(static_cast<float>(price), 0, true, true, true));
}

// Needs `button` to be set already, which is why each Initialize fetches it first; without one
// nothing is bound. Clearing before adding keeps a second Initialize from charging twice for one
// click.
void BuyButton::Bind(std::function<void()> handler) {
    if (!button) return;
    button->OnClick.RemoveAllListeners();
    button->OnClick.AddListener(std::move(handler));
}

// In the selected language when the game's "UI" table has the entry.
void BuyButton::ShowNotSaved() {
    const Engine::LocalizedString entry(NOT_SAVED_TABLE, NOT_SAVED_ENTRY);
    const std::string text = entry.GetLocalizedString();
    // An empty result, or one that merely repeats the entry's name, counts as a missing
    // translation and gives way to the built-in text.
    ToastManager::ShowMessage(text.empty() || text == NOT_SAVED_ENTRY ? NOT_SAVED_MESSAGE : text, 3.f);
}

void BuyButton::Initialize(CurrencySystem::GameCurrency& currency, int price, std::function<void()> onBuy) {
    // An empty Records means the payment is saved with no extra records.
    Initialize(currency, price, Records(), std::move(onBuy));
}

void BuyButton::Initialize(CurrencySystem::GameCurrency& currency, int price, Records records,
                           std::function<void()> onBuy) {
    button = GetComponent<Engine::Button>();
    Show(currency, price);
    CurrencySystem::GameCurrency* paying = &currency;
    Bind([paying, price, records = std::move(records), onBuy = std::move(onBuy)] {
        // Tested before the funds, so a price of -5 reaches neither HasMoney nor Spend; a price of
        // 0 goes on.
        if (price < 0) {
            Engine::Log::Error("price(" + std::to_string(price) + ") must not be negative: nothing is bought");
            return;
        }
        const auto amount = static_cast<float>(price);
        if (!paying->HasMoney(amount)) {
            Patterns::EventManager<NotEnoughMoneyEvent>::Raise(NotEnoughMoneyEvent(amount));
            return;
        }
        std::vector<CurrencySystem::StoredRecord> stored;
        // The records are made before Spend, so an exception here leaves the balance untouched.
        try {
            if (records) stored = records();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("The purchase's records could not be made, nothing is bought: ") + e.what());
            ShowNotSaved();
            return;
        }
        if (!paying->Spend(amount, std::move(stored))) {
            ShowNotSaved();
            return;
        }
        // Reached only once Spend has succeeded. `onBuy` may be empty; the ad is requested either
        // way.
        if (onBuy) onBuy();
        Monetization::GlobalInterstitialAdManager::Show();
    });
}

void BuyButton::Initialize(CurrencySystem::GameCurrency& currency, PurchaseSystem::IPurchasable& purchasable,
                           std::function<void()> onBuy) {
    button = GetComponent<Engine::Button>();
    // Looked up before anything is shown or bound, so if it throws, the old label and listeners
    // stay.
    const int price = IPurchasableExtensions::GetPriceByCurrency(purchasable, currency);
    Show(currency, price);
    CurrencySystem::GameCurrency* paying = &currency;
    PurchaseSystem::IPurchasable* item = &purchasable;
    Bind([paying, item, price, onBuy = std::move(onBuy)] {
        // The purchase gets the item and currency, not `price`, which serves only the label and
        // the event. Unlike the overload above, this handler requests no ad itself.
        switch (IPurchasableExtensions::PurchaseByCurrency(*item, *paying)) {
        case PurchaseResult::Complete:
            if (onBuy) onBuy();
            break;
        case PurchaseResult::NotEnoughMoney:
            Patterns::EventManager<NotEnoughMoneyEvent>::Raise(NotEnoughMoneyEvent(static_cast<float>(price)));
            break;
        case PurchaseResult::NotSaved: ShowNotSaved(); break;
        default: break;
        }
    });
}

} // namespace NorvixGames::VixGUI
