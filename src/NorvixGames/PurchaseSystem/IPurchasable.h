#pragma once
#include <vector>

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
};

} // namespace NorvixGames::PurchaseSystem
