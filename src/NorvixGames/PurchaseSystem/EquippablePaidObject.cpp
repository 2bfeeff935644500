/*
 * Keeps the equipped flag in a QuickDB record of its own, apart from the purchase record; each
 * change is written first and announced after, so listeners read the new state.
 */
#include "NorvixGames/PurchaseSystem/EquippablePaidObject.h"

#include "NorvixGames/QuickDatabase/QuickDB.h"

namespace NorvixGames::PurchaseSystem {

using QuickDatabase::QuickDB;

bool EquippablePaidObject::IsEquipped() const { return QuickDB::Get(EquipKey(), SaveData{equipOnInit}).isEquipped; }

void EquippablePaidObject::Equip() {
    QuickDB::Set(EquipKey(), SaveData{true});
    OnEquip.Raise();
}

void EquippablePaidObject::Unequip() {
    QuickDB::Set(EquipKey(), SaveData{false});
    OnUnequip.Raise();
}

} // namespace NorvixGames::PurchaseSystem
