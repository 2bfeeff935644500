#pragma once
#include <vector>

#include "Project/Scripts/UI/Screens/UICustomizationEditorScreen.h"
#include "Project/Scripts/UI/Screens/UIWheelSettingsCustomizationAxleItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Project {

// Ride height, track offset and camber: one item per axle, and one slider for the height of
// every axle at once.
class UIWheelSettingsCustomizationScreen : public UICustomizationEditorScreen<Vehicles::VehicleWheelSettingsCustomization> {
public:
    // Scene data.
    Engine::Ref<Engine::Slider> heightSlider;
    Engine::Ref<UIWheelSettingsCustomizationAxleItem> itemTemplate;
    Engine::Ref<Engine::RectTransform> itemContent;

    const std::vector<Engine::Ref<UIWheelSettingsCustomizationAxleItem>>& Items() const { return items; }

    void Initialize(Vehicles::VehicleWheelSettingsCustomization* wheelSettingsCustomization);
    // Every axle to that height, each clamped to its own limits; the axle items' sliders stay.
    void OnWheelHeightChanged(float height);
    void OnAxleChanged();

    void OnDestroy() override;

protected:
    void BindControls() override;

private:
    void ClearItems();

    std::vector<Engine::Ref<UIWheelSettingsCustomizationAxleItem>> items;
};

} // namespace Project
