/*
 * Ties three sliders to one wheel axle. Initialize copies the axle's limits and values into them,
 * and each later slider change is written to the axle and announced through OnChanged. The
 * handlers ask Axle() every time, so they stop writing once the owning module is gone.
 */
#include "Project/Scripts/UI/Screens/UIWheelSettingsCustomizationAxleItem.h"

#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "engine/localization/LocalizeStringEvent.h"

namespace Project {

namespace {
void Fill(const Engine::Ref<Engine::Slider>& slider, float min, float max, float value) {
    if (!slider) return;
    // The limits go in before the value, so the value meets this axle's range and not the one left
    // from the template. Setting it without notice keeps the filling from being written back and
    // raised as a change.
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(value);
}
} // namespace

void UIWheelSettingsCustomizationAxleItem::Awake() {
    using S = UIWheelSettingsCustomizationAxleItem;
    if (heightSlider) heightSlider->OnValueChanged.AddListener(this, &S::OnHeightChanged);
    if (offsetSlider) offsetSlider->OnValueChanged.AddListener(this, &S::OnOffsetChanged);
    if (camberSlider) camberSlider->OnValueChanged.AddListener(this, &S::OnCamberChanged);
}

void UIWheelSettingsCustomizationAxleItem::Initialize(WheelAxle* wheelAxle, Vehicles::VehicleCustomizationModule* module) {
    axle = wheelAxle;
    owner = module;
    // Tells an axle that never had a module from one whose module is gone. In both cases `owner`
    // is null, but only in the second does Axle() return null.
    owned = module != nullptr;
    if (!axle) return;
    if (labelText)
        NorvixGames::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(labelText.Get())
            ->SetStringReference(axle->Name);
    Fill(heightSlider, axle->MinHeight, axle->MaxHeight, axle->Height());
    Fill(offsetSlider, axle->MinOffset, axle->MaxOffset, axle->Offset());
    Fill(camberSlider, axle->MinCamber, axle->MaxCamber, axle->Camber());
}

void UIWheelSettingsCustomizationAxleItem::OnHeightChanged(float value) {
    auto* current = Axle();
    if (!current) return;
    current->SetHeight(value);
    // Raised after the axle is written, so listeners read the new height.
    OnChanged.Raise();
}

void UIWheelSettingsCustomizationAxleItem::OnOffsetChanged(float value) {
    auto* current = Axle();
    if (!current) return;
    current->SetOffset(value);
    OnChanged.Raise();
}

void UIWheelSettingsCustomizationAxleItem::OnCamberChanged(float value) {
    auto* current = Axle();
    if (!current) return;
    current->SetCamber(value);
    OnChanged.Raise();
}

} // namespace Project
