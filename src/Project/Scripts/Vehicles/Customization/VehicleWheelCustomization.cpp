/*
 * Puts a copy of the chosen rim under each wheel model of the vehicle, turned to suit the wheel's
 * side. The base class picks the item and calls OnItemChange; the originals stay off as templates.
 */
#include "Project/Scripts/Vehicles/Customization/VehicleWheelCustomization.h"

#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "engine/physics/WheelCollider.h"

namespace Project::Vehicles {

namespace {
// Right-hand wheels carry the model turned round, so that its face points outwards.
Engine::Quaternion WheelSideRotation(const Engine::VehicleController& controller, const Engine::VehicleWheel& wheel) {
    const Engine::Transform* pivot = wheel.wheelCollider ? wheel.wheelCollider->GetTransform() : wheel.wheelModel.Get();
    if (!pivot) return Engine::Quaternion::Identity();
    // Measured in the controller's space, so the vehicle's heading plays no part: x = 0.8 gets the
    // half turn, while x = -0.8 or exactly 0 gets none.
    const Engine::Vector3 local = controller.GetTransform()->InverseTransformPoint(pivot->Position());
    return local.x > 0.f ? Engine::Quaternion::Euler(0.f, 180.f, 0.f) : Engine::Quaternion::Identity();
}
} // namespace

void VehicleWheelCustomization::OnInitialize() {
    // The base set-up below ends in OnItemChange, which needs the controller already in place.
    if (auto* module = CustomizationModule()) vehicleController = module->GetComponent<Engine::VehicleController>();
    VisualCustomization::OnInitialize();
}

void VehicleWheelCustomization::OnItemChange() {
    auto* controller = vehicleController.Get();
    if (!controller) return;
    Engine::SceneObject* original = CurrentTemplate();
    for (auto& wheel : controller->Wheels())
        ReplaceChildren(wheel.wheelModel.Get(), original, WheelSideRotation(*controller, wheel));
}

} // namespace Project::Vehicles
