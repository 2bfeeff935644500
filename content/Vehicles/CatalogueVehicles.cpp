#include "content/Vehicles/CatalogueVehicles.h"

#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "Project/Scripts/Vehicles/PlayerTrailerController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleOvertakeDetector.h"
#include "Project/Scripts/Vehicles/VehicleStatisticsModule.h"
#include "content/Scenes/SceneKit.h"
#include "content/Vehicles/CarTemplate.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

namespace {

using namespace Engine;

// A trigger box on one side of the car, as long as the car, covering the next lane.
Project::PlayerVehicleOvertakeDetector* Detector(const char* name, SceneObject* car, float x) {
    auto* side = SceneObject::Create(name, car);
    side->GetTransform()->SetLocalPosition({x, 0.8f, 0.f});
    // Out of the interaction ray's way: the player aims at the car, not at the space beside it.
    side->SetLayer(2);
    auto* body = side->AddComponent<Rigidbody>();
    auto* trigger = side->AddComponent<BoxCollider>();
    trigger->SetSize({3.5f, 1.6f, CarTemplate::Length});
    auto* detector = side->AddComponent<Project::PlayerVehicleOvertakeDetector>();
    detector->rigidbody = body;
    detector->collider = trigger;
    return detector;
}

// The car of the template kit with what the garage adds: its identifier, the trailer hitch, the
// drive statistics and their two overtake triggers. Built under a template holder, never awakened.
SceneObject* CatalogueCar(const char* name, const char* identifier, const Color* bodyColor) {
    auto* holder = SceneObject::CreateTemplate(std::string(name) + "Template");
    auto* vehicle = CarTemplate::Build(name, Vector3::Zero(), 0.f, holder);
    auto* car = vehicle->GetSceneObject();
    car->AddComponent<Project::Vehicles::VehicleCustomizationModule>()->VehicleIdentifier = identifier;
    auto* hitch = SceneObject::Create("TrailerAttachPoint", car);
    hitch->GetTransform()->SetLocalPosition({0.f, 0.35f, -CarTemplate::Length / 2.f - 0.4f});
    vehicle->TrailerAttachPoint = hitch->GetTransform();
    auto* statistics = car->AddComponent<Project::VehicleStatisticsModule>();
    statistics->leftOvertakeDetector = Detector("OvertakeLeft", car, -3.f);
    statistics->rightOvertakeDetector = Detector("OvertakeRight", car, 3.f);
    if (bodyColor)
        for (const char* part : {"Body", "Roof", "DoorLeft", "DoorRight"})
            if (auto* panel = car->GetTransform()->Find(part))
                if (auto* renderer = panel->GetSceneObject()->GetComponent<MeshRenderer>())
                    renderer->SetSharedMaterial(SceneKit::Paint(*bodyColor));
    return car;
}

const Color CoupeBlue{0.10f, 0.25f, 0.75f, 1.f};

const bool registered = [] {
    AssetSystem::RegisterTemplate(CatalogueVehicles::HatchbackAddress, CatalogueVehicles::BuildHatchback);
    AssetSystem::RegisterTemplate(CatalogueVehicles::CoupeAddress, CatalogueVehicles::BuildCoupe);
    AssetSystem::RegisterTemplate(CatalogueVehicles::FlatbedTrailerAddress, CatalogueVehicles::BuildFlatbedTrailer);
    return true;
}();

} // namespace

SceneObject* CatalogueVehicles::BuildHatchback() { return CatalogueCar("Hatchback", HatchbackIdentifier, nullptr); }

SceneObject* CatalogueVehicles::BuildCoupe() { return CatalogueCar("Coupe", CoupeIdentifier, &CoupeBlue); }

// A two-wheeled flatbed whose root is its hitch: the bed trails behind it. Kinematic until hitched.
SceneObject* CatalogueVehicles::BuildFlatbedTrailer() {
    auto* trailer = SceneObject::CreateTemplate("FlatbedTrailer");
    auto* body = trailer->AddComponent<Rigidbody>();
    body->SetMass(300.f);
    body->SetIsKinematic(true);
    const float bedZ = -2.3f;
    auto* bed = trailer->AddComponent<BoxCollider>();
    bed->SetSize({1.7f, 0.3f, 3.f});
    bed->SetCenter({0.f, 0.35f, bedZ});
    SceneKit::Box("Bed", trailer, {0.f, 0.35f, bedZ}, {1.7f, 0.3f, 3.f}, {0.35f, 0.33f, 0.30f, 1.f}, false);
    SceneKit::Box("Drawbar", trailer, {0.f, 0.3f, -0.4f}, {0.12f, 0.08f, 0.8f}, {0.15f, 0.15f, 0.17f, 1.f}, false);
    for (float x : {-0.8f, 0.8f}) {
        auto* w = SceneObject::Create("Wheel", trailer);
        w->GetTransform()->SetLocalPosition({x, 0.3f, bedZ});
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->SetRadius(CarTemplate::WheelRadius);
        wheel->SetSuspensionDistance(0.2f);
        SceneKit::Box("WheelModel", w, {0.f, -0.2f, 0.f}, {0.2f, 2.f * CarTemplate::WheelRadius, 2.f * CarTemplate::WheelRadius},
                      {0.08f, 0.08f, 0.08f, 1.f}, false);
    }
    auto* controller = trailer->AddComponent<Project::PlayerTrailerController>();
    controller->Rigidbody = body;
    controller->Joint = trailer->AddComponent<FixedJoint>();
    return trailer;
}

} // namespace Content
