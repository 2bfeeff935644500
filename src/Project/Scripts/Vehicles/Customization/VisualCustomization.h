#pragma once
#include <string>
#include <vector>

#include "Project/Scripts/Vehicles/Customization/CustomizationType.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace Project::Vehicles {

// A choice among alternative parts; each item is a set of scene objects, and the chosen item's
// objects are the ones switched on.
class VisualCustomization : public CustomizationType {
public:
    struct SaveData {
        std::string selectedItemIdentifier;
        ENGINE_FIELDS(selectedItemIdentifier)
    };

    class Item {
    public:
        struct SaveData {
            bool isPurchased = false;
            ENGINE_FIELDS(isPurchased)
        };

        // Scene data. Part of the item's save key, so it must stay the same across releases.
        std::string Identifier;
        // Credits.
        int Price = 0;
        // The part's name in the menus; its identifier stands in when it has none.
        Engine::LocalizedString Name;
        Engine::Ref<Engine::Sprite> preview;
        // The objects that make up this alternative.
        std::vector<Engine::Ref<Engine::SceneObject>> sceneObjects;

        // The saved ownership, or owned when the item is free and nothing is saved.
        bool IsPurchased() const;
        void SetIsPurchased(bool value);
        // The owned flag as a purchase saves it.
        NorvixGames::CurrencySystem::StoredRecord PurchaseRecord() const;
        // The vehicle identifier, "-", the item's identifier; set when the slot is initialized.
        const std::string& SaveKey() const { return saveKey; }

    private:
        friend class VisualCustomization;
        std::string saveKey;
    };

    // Index into `items` of the alternative a fresh vehicle shows, always owned. An index
    // outside the list falls back to the first item.
    int defaultItem = 0;
    std::vector<Item> items;

    // After every selection.
    Engine::Event<> OnItemChanged;

    // None while there are no items.
    Item* CurrentItem();
    const Item* CurrentItem() const;
    int CurrentIndex() const { return currentIndex; }

    // The item must be one of `items`: anything else is an argument error and changes nothing.
    void SetItem(const Item& item);
    void SetItem(int index);
    // The next item; at the last one nothing happens unless `loop`, which wraps to the first.
    void NextItem(bool loop);
    // The previous item; at the first one nothing happens unless `loop`, which wraps to the last.
    void PreviousItem(bool loop);

    void Save() override;
    void Load() override;
    std::vector<NorvixGames::CurrencySystem::StoredRecord> SaveRecords() const override;
    // Whether `item` is the stored choice: what the vehicle keeps once an unbought preview ends.
    bool IsEquipped(const Item& item) const;
    // Two alternatives at least.
    bool HasChoices() const override { return items.size() > 1; }

protected:
    void OnInitialize() override;
    // Applies CurrentItem() to the vehicle.
    virtual void OnItemChange();
    // The index of the default item, or -1 without items.
    int DefaultIndex() const;
    // The first scene object of the current item, or none.
    Engine::SceneObject* CurrentTemplate() const;
    // Removes the children of `parent`, then places an active copy of `original` under it at
    // local position zero with `localRotation` and the original's world scale. Without an
    // original only the children go.
    static Engine::SceneObject* ReplaceChildren(Engine::Transform* parent, const Engine::SceneObject* original,
                                                const Engine::Quaternion& localRotation);

private:
    void Select(int index);

    int currentIndex = -1;
};

} // namespace Project::Vehicles
