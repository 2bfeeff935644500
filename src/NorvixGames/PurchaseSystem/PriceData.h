#pragma once
#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "engine/core/Json.h"

namespace NorvixGames::PurchaseSystem {

// One price: whole units of one currency.
struct PriceData {
    int Value = 0;
    CurrencySystem::GameCurrencyRef Currency;

    // False when the currency reference resolves to nothing.
    bool IsMoneyEnough() {
        auto* currency = Currency.GetBase();
        return currency && currency->HasMoney(static_cast<float>(Value));
    }

    ENGINE_FIELDS(Value, Currency)
};

} // namespace NorvixGames::PurchaseSystem
