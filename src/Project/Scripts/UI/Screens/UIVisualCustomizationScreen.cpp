/*
 * Steps through the parts of one slot and shows the current part's name, state and price. The next
 * and previous buttons only move the slot; its OnItemChanged event then leads to InitializeItem,
 * which refreshes the display and stores an owned part. A purchase saves the item and the choice
 * together, and closing the slot on a part not owned loads the stored one again.
 */
#include "Project/Scripts/UI/Screens/UIVisualCustomizationScreen.h"

namespace Project {

void UIVisualCustomizationScreen::Initialize(Vehicles::VisualCustomization* visualCustomization) {
    // Must come before SetSlot, because Unlisten finds the old slot through `slot`. In the other
    // order the old slot would keep its listener, and a slot passed in twice would call
    // InitializeItem twice per change.
    Unlisten();
    SetSlot(visualCustomization);
    auto* current = slot.Get();
    if (!current) return;
    current->OnItemChanged.Add(this, &UIVisualCustomizationScreen::InitializeItem);
    // Called by hand for the part that is already current, as no change event announces it.
    InitializeItem();
}

void UIVisualCustomizationScreen::Unlisten() {
    if (auto* previous = slot.Get()) previous->OnItemChanged.Remove(this, &UIVisualCustomizationScreen::InitializeItem);
}

void UIVisualCustomizationScreen::OnDestroy() { Unlisten(); }

void UIVisualCustomizationScreen::BindControls() {
    if (nextButton) nextButton->OnClick.AddListener(this, &UIVisualCustomizationScreen::NextItem);
    if (previousButton) previousButton->OnClick.AddListener(this, &UIVisualCustomizationScreen::PreviousItem);
}

void UIVisualCustomizationScreen::NextItem() {
    if (auto* current = slot.Get()) current->NextItem(false);
}

void UIVisualCustomizationScreen::PreviousItem() {
    if (auto* current = slot.Get()) current->PreviousItem(false);
}

void UIVisualCustomizationScreen::InitializeItem() {
    auto* current = slot.Get();
    auto* item = current ? current->CurrentItem() : nullptr;
    // With no slot or no current part, the buy panel is hidden and both texts are emptied.
    if (!item) {
        if (buyButtonPanel) buyButtonPanel->SetActive(false);
        ShowItemState();
        return;
    }
    if (item->IsPurchased()) {
        // Runs whenever an owned part is shown, including the first one after Initialize, so
        // closing the slot has nothing left to save.
        current->Save();
        // Nothing is left to pay for an owned item, even through a hidden button.
        ShowPrice(0);
        if (buyButtonPanel) buyButtonPanel->SetActive(false);
    } else {
        ShowPrice(item->Price);
        if (buyButtonPanel) buyButtonPanel->SetActive(true);
    }
    ShowItemState();
}

void UIVisualCustomizationScreen::ShowItemState() {
    auto* current = slot.Get();
    const auto* item = current ? current->CurrentItem() : nullptr;
    std::string name, state;
    if (item) {
        name = item->Name.IsEmpty() ? item->Identifier : item->Name.GetLocalizedString();
        // Ownership is tested first, so a part that is only being tried on reads as not owned,
        // even while it is the current one.
        const Engine::LocalizedString& label = !item->IsPurchased()       ? notOwnedLabel
                                               : current->IsEquipped(*item) ? equippedLabel
                                                                            : ownedLabel;
        state = label.GetLocalizedString();
    }
    if (auto* text = itemNameText.Get()) text->SetText(name);
    if (auto* text = itemStateText.Get()) text->SetText(state);
}

std::vector<NorvixGames::CurrencySystem::StoredRecord> UIVisualCustomizationScreen::PurchaseRecords() const {
    auto* current = slot.Get();
    auto* item = current ? current->CurrentItem() : nullptr;
    if (!item) return {};
    auto records = current->SaveRecords();
    // The purchase goes in front of the slot's own records: two records from SaveRecords become
    // three, the purchase first.
    records.insert(records.begin(), item->PurchaseRecord());
    return records;
}

void UIVisualCustomizationScreen::OnBuy() {
    auto* current = slot.Get();
    auto* item = current ? current->CurrentItem() : nullptr;
    if (!item) return;
    // Bought through the buy button, the item and the choice are already saved with the payment.
    if (!item->IsPurchased()) {
        // Ownership is set before the choice is saved, so the stored choice is a part that is
        // already owned.
        item->SetIsPurchased(true);
        current->Save();
    }
    ShowPrice(0);
    if (buyButtonPanel) buyButtonPanel->SetActive(false);
    ShowItemState();
}

void UIVisualCustomizationScreen::CloseSlot(Vehicles::VisualCustomization& current) {
    SetCamera(current, false);
    auto* item = current.CurrentItem();
    // An owned part needs no step here, since InitializeItem saved it when it was shown.
    if (item && !item->IsPurchased()) current.Load();
}

} // namespace Project
