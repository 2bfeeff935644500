/*
 * Hooks a click on the button of its own scene object to a toggle of the vehicle's ambiance light.
 */
#include "Project/Scripts/UI/Hud/UIAmbianceLightButton.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Project {

void UIAmbianceLightButton::Awake() {
    if (auto* button = GetSceneObject()->GetComponent<Engine::Button>())
        button->OnClick.AddListener(this, &UIAmbianceLightButton::OnClick);
}

void UIAmbianceLightButton::OnClick() {
    auto* vehicle = GameManager::PlayerVehicle();
    // With no vehicle or no light module the click does nothing; the new state is the inverse of
    // the module's own.
    auto* lights = vehicle ? vehicle->LightModule.Get() : nullptr;
    if (lights) lights->SetAmbianceLight(!lights->AmbianceLightState());
}

} // namespace Project
