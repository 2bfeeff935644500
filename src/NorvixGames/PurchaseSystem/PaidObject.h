/*
 * Declares a purchasable backed by one saved flag. A sale stores its PurchaseRecords with the
 * payment and then calls OnPurchaseStored, while calling Purchase directly grants it without
 * payment.
 */
#pragma once
#include <string>
#include <vector>

#include "NorvixGames/PurchaseSystem/IPurchasable.h"
#include "engine/core/Json.h"
#include "engine/localization/LocalizedString.h"

namespace NorvixGames::PurchaseSystem {

// A purchasable whose owned flag lives in the save database under Identifier + "_purchase".
class PaidObject : public IPurchasable {
public:
    struct SaveData {
        bool isPurchased = false;
        ENGINE_FIELDS(isPurchased)
    };

    // Forms the record's key, so it must be unique among paid objects and stay the same between
    // runs: "sword" is stored under "sword_purchase", and renaming it loses sight of the saved
    // flag.
    std::string Identifier;
    Engine::LocalizedString Name;
    std::vector<PriceData> prices;
    // Owned while nothing is saved.
    bool purchaseOnInit = false;

    Engine::Event<>& OnPurchased() override { return onPurchased; }
    Engine::Event<>& OnReturned() override { return onReturned; }
    std::vector<PriceData>& Prices() override { return prices; }
    bool IsPurchased() const override;
    void Purchase() override;
    void Return() override;
    std::vector<CurrencySystem::StoredRecord> PurchaseRecords() const override;
    // Only announces the sale; the inherited version would call Purchase and write the flag again.
    void OnPurchaseStored() override { onPurchased.Raise(); }

    std::string PurchaseKey() const { return Identifier + "_purchase"; }

protected:
    Engine::Event<> onPurchased;
    Engine::Event<> onReturned;
};

} // namespace NorvixGames::PurchaseSystem
