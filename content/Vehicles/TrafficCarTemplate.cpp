/*
 * Builds the template of a traffic car from boxes, one body collider and four wheels, sharing its
 * length, width and wheel radius with CarTemplate. The rigidbody and shell come first, then each
 * wheel collider is registered with the vehicle controller together with its model. The paint
 * component is filled before the traffic controller is given it, and the finished object is
 * returned as a template.
 */
#include "content/Vehicles/TrafficCarTemplate.h"

#include "Project/Scripts/Vehicles/Traffic/TrafficVehicleController.h"
#include "Project/Scripts/Vehicles/Traffic/VehiclePaint.h"
#include "content/Scenes/SceneKit.h"
#include "content/Vehicles/CarTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicles/VehicleController.h"

namespace Content {

using namespace Engine;

SceneObject* TrafficCarTemplate::Build() {
    const Color white{0.9f, 0.9f, 0.9f, 1.f}, glass{0.35f, 0.55f, 0.70f, 1.f}, tyre{0.08f, 0.08f, 0.08f, 1.f};
    auto* car = SceneObject::CreateTemplate("TrafficCar");
    car->AddComponent<Rigidbody>()->SetMass(Mass);
    auto* shell = car->AddComponent<BoxCollider>();
    // Spans heights 0.3 to 1.2, so it clears the ground by 0.3 and ends below the roof's top at
    // 1.4.
    shell->SetSize({CarTemplate::Width - 0.1f, 0.9f, CarTemplate::Length});
    shell->SetCenter({0.f, 0.75f, 0.f});
    auto* body = SceneKit::Box("Body", car, {0.f, 0.6f, 0.f}, {CarTemplate::Width - 0.1f, 0.6f, CarTemplate::Length}, white, false);
    auto* roof = SceneKit::Box("Roof", car, {0.f, 1.15f, -0.3f}, {CarTemplate::Width - 0.3f, 0.5f, 2.2f}, white, false);
    // Stands against the roof's front edge: -0.3 + 2.2 / 2 = 0.8, and the pane reaches from 0.80
    // to 0.84.
    SceneKit::Box("Windscreen", car, {0.f, 1.15f, 0.82f}, {CarTemplate::Width - 0.35f, 0.42f, 0.04f}, glass, false);

    auto* controller = car->AddComponent<VehicleController>();
    for (Vector3 mount : {Vector3{-0.8f, 0.3f, 1.3f}, Vector3{0.8f, 0.3f, 1.3f}, Vector3{-0.8f, 0.3f, -1.3f},
                          Vector3{0.8f, 0.3f, -1.3f}}) {
        auto* w = SceneObject::Create("Wheel", car);
        w->GetTransform()->SetLocalPosition(mount);
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->SetRadius(CarTemplate::WheelRadius);
        wheel->SetSuspensionDistance(0.2f);
        // A child of the car and not of the wheel object, so the same mount serves as local
        // position for both.
        auto* model = SceneKit::Box("WheelModel", car, mount,
                                    {0.25f, 2.f * CarTemplate::WheelRadius, 2.f * CarTemplate::WheelRadius}, tyre, false);
        controller->AddWheel(wheel, model->GetTransform());
    }
    // Gentle drivers: less power than the player's car.
    controller->Tuning().maxDriveForce = 5000.f;

    car->AddComponent<TrafficVehicle>();
    auto* paint = car->AddComponent<Stallrow::UI::Screens::VehiclePaint>();
    // Body and roof alone are listed, which keeps the glass and tyres out of the repainting.
    paint->bodyMaterials = {{body->GetComponent<MeshRenderer>(), 0}, {roof->GetComponent<MeshRenderer>(), 0}};
    car->AddComponent<Stallrow::UI::Screens::TrafficVehicleController>()->vehiclePaint = paint;
    return car;
}

} // namespace Content
