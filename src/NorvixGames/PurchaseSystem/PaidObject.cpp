/*
 * Stores the owned flag through QuickDB and raises the matching event after the write, so
 * listeners calling IsPurchased read the new state.
 */
#include "NorvixGames/PurchaseSystem/PaidObject.h"

#include "NorvixGames/QuickDatabase/QuickDB.h"

namespace NorvixGames::PurchaseSystem {

using QuickDatabase::QuickDB;

bool PaidObject::IsPurchased() const { return QuickDB::Get(PurchaseKey(), SaveData{purchaseOnInit}).isPurchased; }

void PaidObject::Purchase() {
    QuickDB::Set(PurchaseKey(), SaveData{true});
    onPurchased.Raise();
}

std::vector<CurrencySystem::StoredRecord> PaidObject::PurchaseRecords() const {
    // Same key and value as Purchase writes, so IsPurchased finds the flag.
    return {CurrencySystem::StoredRecord::Of(PurchaseKey(), SaveData{true})};
}

void PaidObject::Return() {
    QuickDB::Set(PurchaseKey(), SaveData{false});
    onReturned.Raise();
}

} // namespace NorvixGames::PurchaseSystem
