/*
 * Declares the paint editor: the scene's picker and sliders, the handlers bound to them, and the
 * hooks overridden from the shared editor base.
 */
#pragma once
#include "Project/Scripts/UI/Screens/UICustomizationEditorScreen.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Project {

// Picks a paint: its colour, and where the slot allows them its intensity, smoothness and
// metallic look.
class UIMaterialColorCustomizationScreen : public UICustomizationEditorScreen<Vehicles::MaterialColorCustomization> {
public:
    // Scene data.
    Engine::Ref<Engine::ColorPicker> colorPicker;
    // Each box is switched by a flag of the slot: IsHdr for intensity, AdjustSmoothness and
    // AdjustMetallic for the other two.
    Engine::Ref<Engine::SceneObject> intensityBox;
    Engine::Ref<Engine::Slider> intensitySlider;
    Engine::Ref<Engine::SceneObject> smoothnessBox;
    Engine::Ref<Engine::Slider> smoothnessSlider;
    Engine::Ref<Engine::SceneObject> metallicBox;
    Engine::Ref<Engine::Slider> metallicSlider;

    void Initialize(Vehicles::MaterialColorCustomization* colorCustomization);
    void OnColorChanged(Engine::Color color);
    // The argument is not read; the picker's colour is applied again with the slider's current
    // value.
    void OnIntensityChanged(float value);
    void OnSmoothnessChanged(float value);
    void OnMetallicChanged(float value);

protected:
    void BindControls() override;
    void FillControls() override;
};

} // namespace Project
