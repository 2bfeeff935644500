/*
 * Builds one item of sliders for each axle of the wheel slot, beside a single slider that sets the
 * height of all axles at once. Changes from either way end in OnAxleChanged, which offers the
 * change for purchase while the slot still exists. Initialize replaces the items of the slot
 * before.
 */
#include "Project/Scripts/UI/Screens/UIWheelSettingsCustomizationScreen.h"

namespace Project {

void UIWheelSettingsCustomizationScreen::ClearItems() {
    for (auto& item : items)
        if (item) {
            item->OnChanged.Remove(this, &UIWheelSettingsCustomizationScreen::OnAxleChanged);
            Engine::Object::Destroy(item->GetSceneObject());
        }
    items.clear();
}

void UIWheelSettingsCustomizationScreen::Initialize(Vehicles::VehicleWheelSettingsCustomization* wheelSettingsCustomization) {
    ClearItems();
    SetSlot(wheelSettingsCustomization);
    auto* current = slot.Get();
    if (current && itemTemplate) {
        itemTemplate->GetSceneObject()->SetActive(false);
        // Without a content object, the items go next to the template.
        auto* parent = itemContent ? itemContent->GetSceneObject() : itemTemplate->GetSceneObject()->Parent();
        // Taken by reference, since the item keeps the axle's address and writes to it. A copy
        // would leave the vehicle unchanged.
        for (auto& axle : current->Axles()) {
            auto* item = Engine::SceneObject::Instantiate(itemTemplate.Get(), parent);
            if (!axle.Identifier.empty()) item->GetSceneObject()->SetName(axle.Identifier);
            item->Initialize(&axle, current->CustomizationModule());
            item->GetSceneObject()->SetActive(true);
            // Subscribed after Initialize, so only later slider moves count as changes.
            item->OnChanged.Add(this, &UIWheelSettingsCustomizationScreen::OnAxleChanged);
            items.emplace_back(item);
        }
    }
    // The common slider takes its range and value from the first axle. If that one allows 0.1 to
    // 0.3 and the second 0.2 to 0.5, the slider runs from 0.1 to 0.3.
    if (current && heightSlider && !current->Axles().empty()) {
        const auto& first = current->Axles().front();
        heightSlider->SetMinValue(first.MinHeight);
        heightSlider->SetMaxValue(first.MaxHeight);
        heightSlider->SetValueWithoutNotify(first.Height());
    }
    // Runs for a null slot too, so no offer from the earlier slot remains.
    Offer(0);
}

void UIWheelSettingsCustomizationScreen::BindControls() {
    if (heightSlider) heightSlider->OnValueChanged.AddListener(this, &UIWheelSettingsCustomizationScreen::OnWheelHeightChanged);
    if (itemTemplate) itemTemplate->GetSceneObject()->SetActive(false);
}

void UIWheelSettingsCustomizationScreen::OnWheelHeightChanged(float height) {
    auto* current = slot.Get();
    if (!current) return;
    // Writes the axles directly and reports once at the end, so several axles make one offer.
    for (auto& axle : current->Axles()) axle.SetHeight(height);
    OnAxleChanged();
}

void UIWheelSettingsCustomizationScreen::OnAxleChanged() {
    if (slot.Get()) OfferChange();
}

void UIWheelSettingsCustomizationScreen::OnDestroy() {
    for (auto& item : items)
        if (item) item->OnChanged.Remove(this, &UIWheelSettingsCustomizationScreen::OnAxleChanged);
}

} // namespace Project
