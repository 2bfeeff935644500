/*
 * Ties a colour picker and three sliders to one paint slot. Initialize sets the slot and shows or
 * hides each slider by what the slot allows; after that a change in a control is written to the
 * slot, if there is one, and followed by OfferChange. Colour and intensity are stored together, so
 * both of their handlers end in the same SetColor call.
 */
#include "Project/Scripts/UI/Screens/UIMaterialColorCustomizationScreen.h"

namespace Project {

namespace {
// The value is set without notifying, so preparing a slider neither writes to the slot nor makes
// an offer.
void Show(const Engine::Ref<Engine::SceneObject>& box, const Engine::Ref<Engine::Slider>& slider, bool on, float value) {
    if (box) box->SetActive(on);
    if (slider) slider->SetValueWithoutNotify(value);
}
} // namespace

void UIMaterialColorCustomizationScreen::Initialize(Vehicles::MaterialColorCustomization* colorCustomization) {
    SetSlot(colorCustomization);
    Offer(0);
    auto* current = slot.Get();
    // With no slot, the boxes and sliders keep their last state.
    if (!current) return;
    Show(intensityBox, intensitySlider, current->IsHdr, current->Intensity());
    Show(smoothnessBox, smoothnessSlider, current->AdjustSmoothness, current->Smoothness());
    Show(metallicBox, metallicSlider, current->AdjustMetallic, current->Metallic());
}

void UIMaterialColorCustomizationScreen::BindControls() {
    using S = UIMaterialColorCustomizationScreen;
    if (colorPicker) colorPicker->OnColorChanged.AddListener(this, &S::OnColorChanged);
    if (intensitySlider) intensitySlider->OnValueChanged.AddListener(this, &S::OnIntensityChanged);
    if (smoothnessSlider) smoothnessSlider->OnValueChanged.AddListener(this, &S::OnSmoothnessChanged);
    if (metallicSlider) metallicSlider->OnValueChanged.AddListener(this, &S::OnMetallicChanged);
}

void UIMaterialColorCustomizationScreen::FillControls() {
    if (colorPicker) colorPicker->SetColor(slot->Color());
}

void UIMaterialColorCustomizationScreen::OnColorChanged(Engine::Color color) {
    auto* current = slot.Get();
    if (!current) return;
    // The slider counts only for an HDR slot: with it at 2.5, an HDR slot gets 2.5 and any other
    // gets 1, as does a scene without the slider.
    const float intensity = current->IsHdr && intensitySlider ? intensitySlider->Value() : 1.f;
    current->SetColor(color, intensity);
    OfferChange();
}

// The slider's value is read again in OnColorChanged.
void UIMaterialColorCustomizationScreen::OnIntensityChanged(float) {
    if (colorPicker) OnColorChanged(colorPicker->GetColor());
}

void UIMaterialColorCustomizationScreen::OnSmoothnessChanged(float value) {
    auto* current = slot.Get();
    if (!current) return;
    current->SetSmoothness(value);
    OfferChange();
}

void UIMaterialColorCustomizationScreen::OnMetallicChanged(float value) {
    auto* current = slot.Get();
    if (!current) return;
    current->SetMetallic(value);
    OfferChange();
}

} // namespace Project
