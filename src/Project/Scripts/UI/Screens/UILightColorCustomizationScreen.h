#pragma once
#include "Project/Scripts/UI/Screens/UICustomizationEditorScreen.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Project {

// Picks the colour of a group of lights, with the head lights on to show it.
class UILightColorCustomizationScreen : public UICustomizationEditorScreen<Vehicles::LightColorCustomization> {
public:
    // Scene data.
    Engine::Ref<Engine::ColorPicker> colorPicker;

    // Turns the vehicle's head lights on (they stay on afterwards).
    void Initialize(Engine::SceneObject* vehicle, Vehicles::LightColorCustomization* colorCustomization);
    void OnColorChanged(Engine::Color color);

protected:
    void BindControls() override;
    void FillControls() override;
};

} // namespace Project
