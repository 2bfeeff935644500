/*
 * Runs a slot whose value is one item out of a list, shown by switching scene objects on and off.
 * The setters, the stepping methods and Load all meet in Select, which moves the index, lets the
 * virtual OnItemChange show the item and then raises OnItemChanged. A selection is a preview until
 * Save stores its identifier. OnInitialize must come first, since it gives the items their
 * purchase keys.
 */
#include "Project/Scripts/Vehicles/Customization/VisualCustomization.h"

#include <stdexcept>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/Utilities/TransformExtensions.h"
#include "engine/core/Transform.h"

namespace Project::Vehicles {

using NorvixGames::QuickDatabase::QuickDB;

bool VisualCustomization::Item::IsPurchased() const {
    // Without a record, an item with price 0 counts as bought and any other does not.
    return QuickDB::Get(saveKey, SaveData{Price == 0}).isPurchased;
}

void VisualCustomization::Item::SetIsPurchased(bool value) { QuickDB::Set(saveKey, SaveData{value}); }

NorvixGames::CurrencySystem::StoredRecord VisualCustomization::Item::PurchaseRecord() const {
    return NorvixGames::CurrencySystem::StoredRecord::Of(saveKey, SaveData{true});
}

VisualCustomization::Item* VisualCustomization::CurrentItem() {
    return currentIndex >= 0 && currentIndex < static_cast<int>(items.size()) ? &items[currentIndex] : nullptr;
}

const VisualCustomization::Item* VisualCustomization::CurrentItem() const {
    return const_cast<VisualCustomization*>(this)->CurrentItem();
}

void VisualCustomization::SetItem(const Item& item) {
    // Compared by address, so a copy of an item is refused even if its identifier matches.
    for (size_t i = 0; i < items.size(); ++i)
        if (&items[i] == &item) return Select(static_cast<int>(i));
    throw std::invalid_argument("Item is not one of this customization's items");
}

void VisualCustomization::SetItem(int index) {
    if (index < 0 || index >= static_cast<int>(items.size()))
        throw std::invalid_argument("Item index is out of range");
    Select(index);
}

void VisualCustomization::NextItem(bool loop) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    if (currentIndex == count - 1 && !loop) return;
    // Wraps at the end: with 3 items, index 2 gives 3 % 3 = 0. From -1, no selection, it gives the
    // first item.
    Select((currentIndex + 1) % count);
}

void VisualCustomization::PreviousItem(bool loop) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    if (currentIndex == 0 && !loop) return;
    // Both 0 and -1 lead to the last item, so with 3 items either gives 2.
    Select(currentIndex <= 0 ? count - 1 : currentIndex - 1);
}

void VisualCustomization::Select(int index) {
    // The index must change first, because OnItemChange reads the current item through it;
    // listeners are told once the scene already shows the item.
    currentIndex = index;
    OnItemChange();
    OnItemChanged.Raise();
}

int VisualCustomization::DefaultIndex() const {
    if (items.empty()) return -1;
    // A default outside the list falls back to the first item: 7 with 3 items gives 0.
    return defaultItem >= 0 && defaultItem < static_cast<int>(items.size()) ? defaultItem : 0;
}

Engine::SceneObject* VisualCustomization::CurrentTemplate() const {
    const Item* item = CurrentItem();
    return item && !item->sceneObjects.empty() ? item->sceneObjects.front().Get() : nullptr;
}

Engine::SceneObject* VisualCustomization::ReplaceChildren(Engine::Transform* parent,
                                                          const Engine::SceneObject* original,
                                                          const Engine::Quaternion& localRotation) {
    if (!parent) return nullptr;
    // The old children go even when there is no original, so an item without a scene object leaves
    // the parent empty.
    NorvixGames::Utilities::TransformExtensions::DestroyChildren(parent);
    if (!original) return nullptr;
    auto* copy = Engine::SceneObject::Instantiate(original, parent->GetSceneObject(), false);
    auto* transform = copy->GetTransform();
    transform->SetLocalPositionAndRotation(Engine::Vector3::Zero(), localRotation);
    // Set after parenting, so that the copy matches the original's world scale whatever the scale
    // of its new parent.
    NorvixGames::Utilities::TransformExtensions::SetGlobalScale(transform, original->GetTransform()->LossyScale());
    // The original was switched off in OnInitialize, so the copy has to be switched on itself.
    copy->SetActive(true);
    return copy;
}

void VisualCustomization::Save() {
    const Item* item = CurrentItem();
    // Stored by identifier, not index, so reordering the items keeps the player's choice.
    QuickDB::Set(SaveKey(), SaveData{item ? item->Identifier : std::string()});
}

std::vector<NorvixGames::CurrencySystem::StoredRecord> VisualCustomization::SaveRecords() const {
    const Item* item = CurrentItem();
    return {NorvixGames::CurrencySystem::StoredRecord::Of(SaveKey(), SaveData{item ? item->Identifier : std::string()})};
}

// Asks about the stored choice, not the previewed one. It resolves the identifier as Load does:
// the first match wins, and an unknown identifier means the default item.
bool VisualCustomization::IsEquipped(const Item& item) const {
    const int fallback = DefaultIndex();
    if (fallback < 0) return false;
    const SaveData data = QuickDB::Get(SaveKey(), SaveData{items[fallback].Identifier});
    for (const auto& candidate : items)
        if (candidate.Identifier == data.selectedItemIdentifier) return &candidate == &item;
    return &items[fallback] == &item;
}

void VisualCustomization::Load() {
    const int fallback = DefaultIndex();
    if (fallback < 0) {
        // With no items there is nothing to show, so neither OnItemChange nor the event runs.
        currentIndex = -1;
        return;
    }
    const SaveData data = QuickDB::Get(SaveKey(), SaveData{items[fallback].Identifier});
    int chosen = fallback;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Identifier == data.selectedItemIdentifier) {
            chosen = static_cast<int>(i);
            break;
        }
    Select(chosen);
}

void VisualCustomization::OnInitialize() {
    for (auto& item : items) {
        // Needed before the purchase below, which writes under this key.
        item.saveKey = KeyFor(item.Identifier);
        for (auto& object : item.sceneObjects)
            if (auto* o = object.Get()) o->SetActive(false);
    }
    // The default item is recorded as bought whatever its price, so the fallback in Load is always
    // an owned item.
    if (const int fallback = DefaultIndex(); fallback >= 0) items[fallback].SetIsPurchased(true);
    Load();
}

void VisualCustomization::OnItemChange() {
    // Others off first, so that an object shared with the current item ends up on.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (i == currentIndex) continue;
        for (auto& object : items[i].sceneObjects)
            if (auto* o = object.Get()) o->SetActive(false);
    }
    if (auto* item = CurrentItem())
        for (auto& object : item->sceneObjects)
            if (auto* o = object.Get()) o->SetActive(true);
}

} // namespace Project::Vehicles
