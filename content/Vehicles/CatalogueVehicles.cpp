#include "content/Vehicles/CatalogueVehicles.h"

#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "Project/Scripts/Vehicles/PlayerTrailerController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleOvertakeDetector.h"
#include "Project/Scripts/Vehicles/VehicleStatisticsModule.h"
#include "content/Scenes/SceneKit.h"
#include "content/Vehicles/CarCustomization.h"
#include "content/Vehicles/CarTemplate.h"
#include "content/Vehicles/DriverAvatar.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicles/VehicleController.h"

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
// drive statistics and their two overtake triggers, and what sets the model apart: paint, extra
// parts, mass, engine, gearing, grip and suspension. Built under a template holder, never awakened.
SceneObject* CatalogueCar(const CatalogueVehicles::Model& model) {
    auto* holder = SceneObject::CreateTemplate(std::string(model.name) + "Template");
    auto* vehicle = CarTemplate::Build(model.name, Vector3::Zero(), 0.f, holder);
    auto* car = vehicle->GetSceneObject();
    auto* customization = car->AddComponent<Project::Vehicles::VehicleCustomizationModule>();
    customization->VehicleIdentifier = model.identifier;
    auto* hitch = SceneObject::Create("TrailerAttachPoint", car);
    hitch->GetTransform()->SetLocalPosition({0.f, 0.35f, -CarTemplate::Length / 2.f - 0.4f});
    vehicle->TrailerAttachPoint = hitch->GetTransform();
    auto* statistics = car->AddComponent<Project::VehicleStatisticsModule>();
    statistics->leftOvertakeDetector = Detector("OvertakeLeft", car, -3.f);
    statistics->rightOvertakeDetector = Detector("OvertakeRight", car, 3.f);
    for (const char* part : {"Body", "Roof", "DoorLeft", "DoorRight"})
        if (auto* panel = car->GetTransform()->Find(part))
            if (auto* renderer = panel->GetSceneObject()->GetComponent<MeshRenderer>())
                renderer->SetSharedMaterial(SceneKit::Paint(model.paint));
    for (const auto& part : model.parts) SceneKit::Box(part.name, car, part.position, part.size, part.color, false);

    vehicle->Rigidbody->SetMass(model.mass);
    auto* controller = car->GetComponent<VehicleController>();
    VehicleTuning tuning = controller->Tuning();
    tuning.maxDriveForce = model.driveForce;
    tuning.maxSpeed = model.maxSpeed;
    tuning.finalDrive = model.finalDrive;
    tuning.tireFriction = model.grip;
    controller->SetTuning(tuning);
    for (auto* wheel : car->GetComponentsInChildren<WheelCollider>(true)) {
        wheel->SetSpring(model.spring);
        wheel->SetDamper(model.damper);
        wheel->SetSuspensionDistance(model.suspensionDistance);
    }
    CarCustomization::Configure(*customization);
    DriverAvatar::Add(car);
    return car;
}

const Color Trim{0.12f, 0.12f, 0.14f, 1.f};
const Color Chrome{0.75f, 0.76f, 0.78f, 1.f};
constexpr float Rear = -CarTemplate::Length / 2.f;

SceneObject* Trailer(const char* name, bool boxed);

const bool registered = [] {
    for (const auto& model : CatalogueVehicles::Models()) {
        const CatalogueVehicles::Model* entry = &model;
        AssetSystem::RegisterTemplate(model.address, [entry] { return CatalogueVehicles::BuildCar(*entry); });
    }
    AssetSystem::RegisterTemplate(CatalogueVehicles::FlatbedTrailerAddress, CatalogueVehicles::BuildFlatbedTrailer);
    AssetSystem::RegisterTemplate(CatalogueVehicles::BoxTrailerAddress, CatalogueVehicles::BuildBoxTrailer);
    return true;
}();

} // namespace

const std::vector<CatalogueVehicles::Model>& CatalogueVehicles::Models() {
    // The hatchback is the all-rounder; the others trade one thing for another.
    static const std::vector<Model> models = {
        {"Hatchback", HatchbackIdentifier, HatchbackAddress, {0.80f, 0.12f, 0.10f, 1.f},
         1200.f, 8000.f, 55.f, 3.5f, 1.f, 35000.f, 4500.f, 0.2f, {}},
        // Light and quick, firm and low, with a lip and twin stripes.
        {"Coupe", CoupeIdentifier, CoupeAddress, {0.10f, 0.25f, 0.75f, 1.f},
         1100.f, 10500.f, 62.f, 3.2f, 1.15f, 42000.f, 5200.f, 0.15f,
         {{"Lip", {0.f, 0.95f, Rear + 0.15f}, {1.5f, 0.05f, 0.3f}, Trim},
          {"StripeLeft", {-0.2f, 0.91f, 0.9f}, {0.16f, 0.01f, 2.2f}, Chrome},
          {"StripeRight", {0.2f, 0.91f, 0.9f}, {0.16f, 0.01f, 2.2f}, Chrome}}},
        // Heavy and slow with short gears and soft, long springs; a load bed and a roll bar.
        {"Pickup", "vehicle_pickup", PickupAddress, {0.20f, 0.45f, 0.22f, 1.f},
         1800.f, 11000.f, 45.f, 4.2f, 0.95f, 52000.f, 6500.f, 0.3f,
         {{"BedSideLeft", {-0.82f, 1.05f, Rear + 0.7f}, {0.08f, 0.3f, 1.3f}, Trim},
          {"BedSideRight", {0.82f, 1.05f, Rear + 0.7f}, {0.08f, 0.3f, 1.3f}, Trim},
          {"Tailgate", {0.f, 1.05f, Rear + 0.06f}, {1.7f, 0.3f, 0.08f}, Trim},
          {"RollBar", {0.f, 1.55f, -1.35f}, {1.5f, 0.08f, 0.08f}, Chrome}}},
        // The heaviest, with a tall load box: slow, gentle on its tyres and soft.
        {"Van", "vehicle_van", VanAddress, {0.92f, 0.92f, 0.90f, 1.f},
         2100.f, 10000.f, 40.f, 4.4f, 0.9f, 55000.f, 7000.f, 0.25f,
         {{"LoadBox", {0.f, 1.5f, -1.1f}, {1.75f, 1.1f, 2.f}, {0.85f, 0.86f, 0.84f, 1.f}},
          {"RoofRack", {0.f, 2.08f, -1.1f}, {1.5f, 0.05f, 1.8f}, Trim}}},
        // Light and strong with long gears, sticky tyres and stiff springs; a rear wing.
        {"Roadster", "vehicle_roadster", RoadsterAddress, {0.95f, 0.78f, 0.08f, 1.f},
         1000.f, 14000.f, 72.f, 3.0f, 1.3f, 48000.f, 5600.f, 0.12f,
         {{"Wing", {0.f, 1.3f, Rear + 0.2f}, {1.6f, 0.05f, 0.35f}, Trim},
          {"WingStrutLeft", {-0.5f, 1.1f, Rear + 0.2f}, {0.05f, 0.35f, 0.05f}, Trim},
          {"WingStrutRight", {0.5f, 1.1f, Rear + 0.2f}, {0.05f, 0.35f, 0.05f}, Trim},
          {"Splitter", {0.f, 0.3f, CarTemplate::Length / 2.f + 0.05f}, {1.7f, 0.04f, 0.2f}, Trim}}},
    };
    return models;
}

Color CatalogueVehicles::PaintOf(const std::string& identifier) {
    for (const auto& model : Models())
        if (identifier == model.identifier) return model.paint;
    if (identifier == FlatbedTrailerIdentifier) return {0.35f, 0.33f, 0.30f, 1.f};
    if (identifier == BoxTrailerIdentifier) return {0.85f, 0.85f, 0.8f, 1.f};
    return {0.6f, 0.6f, 0.62f, 1.f};
}

SceneObject* CatalogueVehicles::BuildCar(const Model& model) { return CatalogueCar(model); }

SceneObject* CatalogueVehicles::BuildHatchback() { return CatalogueCar(Models().front()); }

SceneObject* CatalogueVehicles::BuildFlatbedTrailer() { return Trailer("FlatbedTrailer", false); }

SceneObject* CatalogueVehicles::BuildBoxTrailer() { return Trailer("BoxTrailer", true); }

namespace {

// Newton metres on each trailer wheel, so that a parked car and trailer stand still.
constexpr float TrailerRollingResistance = 60.f;

// A two-wheeled flatbed whose root is its hitch: the bed trails behind it, under a closed box when
// `boxed` (and heavier for it). Kinematic until hitched.
SceneObject* Trailer(const char* name, bool boxed) {
    auto* trailer = SceneObject::CreateTemplate(name);
    auto* body = trailer->AddComponent<Rigidbody>();
    body->SetMass(boxed ? 550.f : 300.f);
    body->SetIsKinematic(true);
    const float bedZ = -2.3f;
    auto* bed = trailer->AddComponent<BoxCollider>();
    bed->SetSize({1.7f, 0.3f, 3.f});
    bed->SetCenter({0.f, 0.35f, bedZ});
    SceneKit::Box("Bed", trailer, {0.f, 0.35f, bedZ}, {1.7f, 0.3f, 3.f}, {0.35f, 0.33f, 0.30f, 1.f}, false);
    SceneKit::Box("Drawbar", trailer, {0.f, 0.3f, -0.4f}, {0.12f, 0.08f, 0.8f}, {0.15f, 0.15f, 0.17f, 1.f}, false);
    if (boxed) SceneKit::Box("Box", trailer, {0.f, 1.1f, bedZ}, {1.7f, 1.2f, 3.f}, {0.85f, 0.85f, 0.8f, 1.f}, false);
    for (float x : {-0.8f, 0.8f}) {
        auto* w = SceneObject::Create("Wheel", trailer);
        w->GetTransform()->SetLocalPosition({x, 0.3f, bedZ});
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->SetRadius(CarTemplate::WheelRadius);
        wheel->SetSuspensionDistance(0.2f);
        wheel->SetBrakeTorque(TrailerRollingResistance);
        SceneKit::Box("WheelModel", w, {0.f, -0.2f, 0.f}, {0.2f, 2.f * CarTemplate::WheelRadius, 2.f * CarTemplate::WheelRadius},
                      {0.08f, 0.08f, 0.08f, 1.f}, false);
    }
    auto* controller = trailer->AddComponent<Project::PlayerTrailerController>();
    controller->Rigidbody = body;
    // A ball hitch of two hinges at the same point: the trailer pitches on a short coupling that
    // turns about the car's vertical. A hitch stiff in pitch would lever the car's rear down
    // and push the parked pair along.
    auto* coupling = SceneObject::Create("Coupling", trailer);
    auto* couplingBody = coupling->AddComponent<Rigidbody>();
    couplingBody->SetMass(40.f);
    auto* turn = coupling->AddComponent<HingeJoint>();
    turn->SetAxis(Vector3::Up());
    turn->SetUseLimits(true);
    turn->SetLimits({-75.f, 75.f});
    auto* pitch = trailer->AddComponent<HingeJoint>();
    pitch->SetAxis(Vector3::Right());
    pitch->SetConnectedBody(couplingBody);
    controller->Joint = turn;
    return trailer;
}

} // namespace

} // namespace Content
