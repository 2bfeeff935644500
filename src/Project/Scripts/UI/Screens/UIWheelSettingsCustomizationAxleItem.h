#pragma once
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Project {

// One axle's height, offset and camber sliders in the wheel editor.
class UIWheelSettingsCustomizationAxleItem : public Engine::Behaviour {
public:
    using WheelAxle = Vehicles::VehicleWheelSettingsCustomization::WheelAxle;

    // Scene data.
    Engine::Ref<Engine::Text> labelText;
    Engine::Ref<Engine::Slider> heightSlider;
    Engine::Ref<Engine::Slider> offsetSlider;
    Engine::Ref<Engine::Slider> camberSlider;

    // After each change of the axle through a slider.
    Engine::Event<> OnChanged;

    // None once the owning module is gone: the axle lives inside its slot, inside the module.
    WheelAxle* Axle() const { return owned && !owner ? nullptr : axle; }
    // `module` is the axle's owner when it has one.
    void Initialize(WheelAxle* wheelAxle, Vehicles::VehicleCustomizationModule* module = nullptr);
    void OnHeightChanged(float value);
    void OnOffsetChanged(float value);
    void OnCamberChanged(float value);

    void Awake() override;

private:
    WheelAxle* axle = nullptr;
    Engine::Ref<Vehicles::VehicleCustomizationModule> owner;
    bool owned = false;
};

} // namespace Project
