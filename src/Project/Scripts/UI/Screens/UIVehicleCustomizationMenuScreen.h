#pragma once
#include <vector>

#include "NorvixGames/VixGUI/UIScreen.h"
#include "Project/Scripts/UI/Screens/UICustomizationTypeButton.h"
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Project {

// The tuning menu: a button per customization slot of one vehicle, in an exterior and an
// interior list. It saves nothing itself: the editors do.
class UIVehicleCustomizationMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<UICustomizationTypeButton> buttonTemplate;
    Engine::Ref<Engine::RectTransform> exteriorButtonContent;
    Engine::Ref<Engine::RectTransform> interiorButtonContent;

    Vehicles::VehicleCustomizationModule* CustomizationModule() const { return customizationModule.Get(); }
    const std::vector<Engine::Ref<UICustomizationTypeButton>>& Buttons() const { return buttons; }

    // Replaces the buttons with those of the module's slots, in slot order. A slot placed
    // neither outside nor inside is logged and ends the rebuild; the buttons before it stay.
    void Initialize(Vehicles::VehicleCustomizationModule* module);
    // Back to the catalogue, with a review and an interstitial request.
    void Back();

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Vehicles::VehicleCustomizationModule> customizationModule;
    std::vector<Engine::Ref<UICustomizationTypeButton>> buttons;
};

} // namespace Project
