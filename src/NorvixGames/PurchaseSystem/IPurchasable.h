#pragma once
#include <vector>

#include "NorvixGames/CurrencySystem/StoredRecord.h"
#include "NorvixGames/PurchaseSystem/PriceData.h"
#include "engine/core/Event.h"

namespace NorvixGames::PurchaseSystem {

// A thing bought with the in-game currency.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;

    virtual Engine::Event<>& OnPurchased() = 0;
    virtual Engine::Event<>& OnReturned() = 0;
    virtual std::vector<PriceData>& Prices() = 0;
    virtual bool IsPurchased() const = 0;
    virtual void Purchase() = 0;
    virtual void Return() = 0;

    // The records Purchase would store, so that a purchase saves them together with its payment.
    // Empty for a purchasable that stores in its own way: Purchase then runs after the payment.
    virtual std::vector<CurrencySystem::StoredRecord> PurchaseRecords() const { return {}; }
    // Runs once the payment and PurchaseRecords are saved.
    virtual void OnPurchaseStored() { Purchase(); }
};

} // namespace NorvixGames::PurchaseSystem
