/*
 * Looks up an item's price in a currency and sells the item for it. If the item supplies records,
 * Spend saves them with the payment and the item is merely told; otherwise the money goes first
 * and Purchase stores ownership afterwards, with a refund if that fails. Every lookup goes through
 * GetPriceDataByCurrency, so price display and sale agree on the price.
 */
#include "NorvixGames/PurchaseSystem/IPurchasableExtensions.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace NorvixGames::PurchaseSystem {

PriceData* IPurchasableExtensions::GetPriceDataByCurrency(IPurchasable& purchasable,
                                                          const CurrencySystem::GameCurrency& currency) {
    for (auto& price : purchasable.Prices()) {
        auto* base = price.Currency.GetBase();
        // A price whose currency reference resolves to nothing is skipped. The result points into
        // the item's own price list, so it is valid only while that list is unchanged.
        if (base && base->Equals(currency)) return &price;
    }
    return nullptr;
}

int IPurchasableExtensions::GetPriceByCurrency(IPurchasable& purchasable, const CurrencySystem::GameCurrency& currency) {
    auto* price = GetPriceDataByCurrency(purchasable, currency);
    if (!price) throw UnexpectedCurrencyType();
    return price->Value;
}

bool IPurchasableExtensions::IsPurchasableBy(IPurchasable& purchasable, const CurrencySystem::GameCurrency& currency) {
    return GetPriceDataByCurrency(purchasable, currency) != nullptr;
}

PurchaseResult IPurchasableExtensions::PurchaseByCurrency(IPurchasable& purchasable,
                                                          CurrencySystem::GameCurrency& currency) {
    if (purchasable.IsPurchased()) return PurchaseResult::AlreadyPurchased;
    const PriceData* price = GetPriceDataByCurrency(purchasable, currency);
    if (!price) return PurchaseResult::UnexpectedMoneyType;
    const auto amount = static_cast<float>(price->Value);
    // Refused before any money moves. Zero is allowed and goes through the same steps as any other
    // price.
    if (price->Value < 0) {
        Engine::Log::Error("price(" + std::to_string(price->Value) + ") must not be negative: nothing is bought");
        return PurchaseResult::NotSaved;
    }
    if (!currency.HasMoney(amount)) return PurchaseResult::NotEnoughMoney;
    std::vector<CurrencySystem::StoredRecord> records = purchasable.PurchaseRecords();
    // Noted before the move below, after which records can no longer tell which path applies.
    const bool together = !records.empty();
    if (!currency.Spend(amount, std::move(records))) return PurchaseResult::NotSaved;
    if (together) {
        purchasable.OnPurchaseStored();
        return PurchaseResult::Complete;
    }
    try {
        purchasable.Purchase();
    } catch (const std::exception& error) {
        // When the owned flag could not be stored the player gets the money back rather than
        // losing it for nothing; a failing listener after a stored flag keeps the sale.
        bool stored = false;
        // IsPurchased may throw as well; stored then stays false and the price is given back.
        try {
            stored = purchasable.IsPurchased();
        } catch (const std::exception&) {
        }
        if (!stored) {
            Engine::Log::Error(std::string("Purchase could not be stored, the price is given back: ") + error.what());
            currency.Increase(amount, true);
        }
        // Rethrown whether or not the money went back: at a price of 50, an unstored flag returns
        // the 50 and a stored one keeps it, but the caller gets the exception in both cases, not a
        // PurchaseResult.
        throw;
    }
    return PurchaseResult::Complete;
}

} // namespace NorvixGames::PurchaseSystem
