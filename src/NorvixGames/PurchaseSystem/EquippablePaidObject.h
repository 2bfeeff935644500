#pragma once
#include <string>

#include "NorvixGames/PurchaseSystem/IEquippable.h"
#include "NorvixGames/PurchaseSystem/PaidObject.h"

namespace NorvixGames::PurchaseSystem {

// A paid object that can also be equipped; the flag lives under Identifier + "_equipped".
class EquippablePaidObject : public PaidObject, public EquipSystem::IEquippable {
public:
    struct SaveData {
        bool isEquipped = false;
        ENGINE_FIELDS(isEquipped)
    };

    // Equipped while nothing is saved.
    bool equipOnInit = false;
    Engine::Event<> OnEquip;
    Engine::Event<> OnUnequip;

    bool IsEquipped() const override;
    void Equip() override;
    void Unequip() override;

    std::string EquipKey() const { return Identifier + "_equipped"; }
};

} // namespace NorvixGames::PurchaseSystem
