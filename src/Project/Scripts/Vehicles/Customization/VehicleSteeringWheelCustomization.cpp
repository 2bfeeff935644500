/*
 * Fits the chosen steering wheel model into the car and remembers the model component on the copy.
 * It replaces the base class's showing and hiding of items, so the originals stay off and serve as
 * templates.
 */
#include "Project/Scripts/Vehicles/Customization/VehicleSteeringWheelCustomization.h"

#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "engine/core/Transform.h"

namespace Project::Vehicles {

void VehicleSteeringWheelCustomization::OnInitialize() {
    // Must be found before the base set-up, which loads the saved item and so already calls
    // OnItemChange.
    if (auto* module = CustomizationModule())
        vehicleVisualEffects = module->GetComponent<Engine::VehicleVisualEffects>();
    VisualCustomization::OnInitialize();
}

void VehicleSteeringWheelCustomization::OnItemChange() {
    auto* effects = vehicleVisualEffects.Get();
    auto* steeringWheel = effects ? effects->SteeringWheel() : nullptr;
    if (!steeringWheel) return;
    Engine::SceneObject* original = CurrentTemplate();
    // The holder takes the template's pose first because the copy is then placed at its origin
    // without rotation.
    if (original) {
        const auto* pose = original->GetTransform();
        steeringWheel->SetPositionAndRotation(pose->Position(), pose->Rotation());
    }
    auto* copy = ReplaceChildren(steeringWheel, original, Engine::Quaternion::Identity());
    current = copy ? copy->GetComponentInChildren<NorvixGames::Vehicle::VehicleSteeringWheelModel>(true) : nullptr;
}

} // namespace Project::Vehicles
