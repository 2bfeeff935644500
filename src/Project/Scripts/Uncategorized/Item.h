/*
 * Gives a scene component an identifier, name and icon through the item interface, and adds an
 * identifier comparison and an exception that names the missing item.
 */
#pragma once
#include <stdexcept>
#include <string>

#include "Project/Scripts/Uncategorized/IItem.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace Project {

// An item placed in a scene.
class Item : public Engine::Behaviour, public IItem {
public:
    // Scene data.
    std::string itemID;
    Engine::Ref<Engine::Sprite> itemIcon;
    Engine::LocalizedString itemName;

    const std::string& ItemID() const override { return itemID; }
    const Engine::LocalizedString& ItemName() const override { return itemName; }
    // The pointer is borrowed from itemIcon, and null when the scene sets none.
    Engine::Sprite* ItemIcon() const override { return itemIcon.Get(); }
};

class ItemExtension {
public:
    // Compares the exact text, case included, so two separate items with the same ID are equal.
    static bool EqualsID(const IItem& a, const IItem& b) { return a.ItemID() == b.ItemID(); }
};

class ItemNotFoundException : public std::runtime_error {
public:
    explicit ItemNotFoundException(const std::string& id) : std::runtime_error("This item not found : " + id) {}
};

} // namespace Project
