/*
 * Lets callers equip or unequip something and ask its state without knowing its type.
 */
#pragma once

namespace NorvixGames::EquipSystem {

class IEquippable {
public:
    virtual ~IEquippable() = default;
    virtual bool IsEquipped() const = 0;
    virtual void Equip() = 0;
    virtual void Unequip() = 0;
};

} // namespace NorvixGames::EquipSystem
