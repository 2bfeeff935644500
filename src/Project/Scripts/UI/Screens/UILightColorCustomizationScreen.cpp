/*
 * Feeds the colour picker into the slot: Initialize prepares the lights and the slot, FillControls
 * seeds the picker, and each colour the picker reports is applied to the slot before OfferChange
 * is called.
 */
#include "Project/Scripts/UI/Screens/UILightColorCustomizationScreen.h"

#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "engine/core/Log.h"

namespace Project {

void UILightColorCustomizationScreen::Initialize(Engine::SceneObject* vehicle,
                                                 Vehicles::LightColorCustomization* colorCustomization) {
    auto* lights = vehicle ? vehicle->GetComponent<NorvixGames::Vehicle::VehicleLightModule>() : nullptr;
    // A vehicle without the module loses only the lit preview: the slot is still set and can be
    // edited.
    if (lights) lights->SetHeadLight(true);
    else Engine::Log::Warning("The vehicle has no light module to show its light colour.");
    SetSlot(colorCustomization);
    Offer(0);
}

void UILightColorCustomizationScreen::BindControls() {
    if (colorPicker) colorPicker->OnColorChanged.AddListener(this, &UILightColorCustomizationScreen::OnColorChanged);
}

// The picker reports this set too, so the slot's price shows from the moment the editor opens.
void UILightColorCustomizationScreen::FillControls() {
    if (colorPicker) colorPicker->SetColor(slot->Color());
}

void UILightColorCustomizationScreen::OnColorChanged(Engine::Color color) {
    auto* current = slot.Get();
    // With no slot, nothing is written and nothing is offered.
    if (!current) return;
    current->SetColor(color);
    OfferChange();
}

} // namespace Project
