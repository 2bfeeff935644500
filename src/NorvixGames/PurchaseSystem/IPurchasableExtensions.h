#pragma once
#include "NorvixGames/CurrencySystem/GameCurrency.h"
#include "NorvixGames/PurchaseSystem/IPurchasable.h"
#include "NorvixGames/PurchaseSystem/PurchaseResult.h"

namespace NorvixGames::PurchaseSystem {

class IPurchasableExtensions {
public:
    // The first price, in order, whose currency is `currency`; null when there is none.
    static PriceData* GetPriceDataByCurrency(IPurchasable& purchasable, const CurrencySystem::GameCurrency& currency);
    // Throws UnexpectedCurrencyType when there is no price in `currency`.
    static int GetPriceByCurrency(IPurchasable& purchasable, const CurrencySystem::GameCurrency& currency);
    static bool IsPurchasableBy(IPurchasable& purchasable, const CurrencySystem::GameCurrency& currency);
    // Checks funds, takes the money (saved at once), then marks the thing bought.
    static PurchaseResult PurchaseByCurrency(IPurchasable& purchasable, CurrencySystem::GameCurrency& currency);
};

} // namespace NorvixGames::PurchaseSystem
