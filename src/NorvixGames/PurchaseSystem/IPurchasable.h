#pragma once
#include <memory>
#include <vector>

#include "NorvixGames/CurrencySystem/StoredRecord.h"
#include "NorvixGames/PurchaseSystem/PriceData.h"
#include "engine/core/Event.h"

namespace NorvixGames::PurchaseSystem {

// A thing bought with the in-game currency.
class IPurchasable {
public:
    IPurchasable() = default;
    // A copy is another item with a lifetime of its own.
    IPurchasable(const IPurchasable&) {}
    IPurchasable& operator=(const IPurchasable&) { return *this; }
    virtual ~IPurchasable() = default;

    // Expires when this item is destroyed: holders that may outlive it keep this, not trust.
    std::weak_ptr<const void> Lifetime() const { return lifetime; }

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

private:
    std::shared_ptr<const int> lifetime = std::make_shared<const int>(0);
};

} // namespace NorvixGames::PurchaseSystem
