#include "NorvixGames/VixGUI/BuyButton.h"

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/Patterns/EventManager.h"
#include "NorvixGames/PurchaseSystem/IPurchasableExtensions.h"
#include "NorvixGames/PurchaseSystem/NotEnoughMoneyEvent.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

using PurchaseSystem::IPurchasableExtensions;
using PurchaseSystem::NotEnoughMoneyEvent;
using PurchaseSystem::PurchaseResult;

void BuyButton::Show(const CurrencySystem::GameCurrency& currency, int price) {
    if (priceIcon) priceIcon->SetSprite(currency.Icon.Get());
    if (priceText) priceText->SetText(currency.ToStringVal(static_cast<float>(price), 0, true, true, true));
}

void BuyButton::Bind(std::function<void()> handler) {
    if (!button) return;
    button->OnClick.RemoveAllListeners();
    button->OnClick.AddListener(std::move(handler));
}

void BuyButton::Initialize(CurrencySystem::GameCurrency& currency, int price, std::function<void()> onBuy) {
    button = GetComponent<Engine::Button>();
    Show(currency, price);
    CurrencySystem::GameCurrency* paying = &currency;
    Bind([paying, price, onBuy = std::move(onBuy)] {
        const auto amount = static_cast<float>(price);
        if (!paying->HasMoney(amount)) {
            Patterns::EventManager<NotEnoughMoneyEvent>::Raise(NotEnoughMoneyEvent(amount));
            return;
        }
        paying->Decrease(amount, true);
        if (onBuy) onBuy();
        Monetization::GlobalInterstitialAdManager::Show();
    });
}

void BuyButton::Initialize(CurrencySystem::GameCurrency& currency, PurchaseSystem::IPurchasable& purchasable,
                           std::function<void()> onBuy) {
    button = GetComponent<Engine::Button>();
    const int price = IPurchasableExtensions::GetPriceByCurrency(purchasable, currency);
    Show(currency, price);
    CurrencySystem::GameCurrency* paying = &currency;
    PurchaseSystem::IPurchasable* item = &purchasable;
    Bind([paying, item, price, onBuy = std::move(onBuy)] {
        switch (IPurchasableExtensions::PurchaseByCurrency(*item, *paying)) {
        case PurchaseResult::Complete:
            if (onBuy) onBuy();
            break;
        case PurchaseResult::NotEnoughMoney:
            Patterns::EventManager<NotEnoughMoneyEvent>::Raise(NotEnoughMoneyEvent(static_cast<float>(price)));
            break;
        default: break;
        }
    });
}

} // namespace NorvixGames::VixGUI
