/*
 * Passes each edit of the input field straight to the slot's customization, and saves it only in
 * CloseSlot.
 */
#include "Project/Scripts/UI/Screens/UILicensePlateCustomizationScreen.h"

namespace Project {

void UILicensePlateCustomizationScreen::BindControls() {
    if (inputField) inputField->OnValueChanged.AddListener(this, &UILicensePlateCustomizationScreen::OnValueChanged);
}

void UILicensePlateCustomizationScreen::OnValueChanged(std::string text) {
    if (auto* current = slot.Get()) current->SetText(std::move(text));
}

void UILicensePlateCustomizationScreen::FillControls() {
    // Set without notifying, so filling the field does not run OnValueChanged and write the same
    // text back.
    if (inputField) inputField->SetTextWithoutNotify(slot->Text());
}

void UILicensePlateCustomizationScreen::CloseSlot(Vehicles::LicensePlateCustomization& current) {
    current.Save();
    SetCamera(current, false);
}

} // namespace Project
