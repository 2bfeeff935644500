/*
 * Assembles a drivable car from boxes, colliders and components, and returns its player
 * controller. CarTemplate::Build creates the root with its rigidbody first, because the doors are
 * hinged to that body, then adds the shell, wheels, lamps, doors, cockpit, cameras and exit
 * points. Point and Door are the helpers for posed empty objects and for a complete hinged door.
 * CarInteractables runs near the end, since it looks up the doors and the seat by name. Object
 * names are a contract here: CarInteractables and CarCustomization search for several of them, and
 * a renamed part is skipped rather than reported.
 */
#include "content/Vehicles/CarTemplate.h"

#include "Project/Scripts/Vehicles/DriveSystem/VehicleExitPoint.h"
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleAnalogGauge.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBlinkerHandle.h"
#include "content/Audio/GameSounds.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoor.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoorWindow.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDrivePedal.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDriverSeat.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleHandbrake.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleVisualPartsModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiper.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"
#include "content/Scenes/SceneKit.h"
#include "content/Vehicles/CarInteractables.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicles/VehicleAudio.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleDamage.h"
#include "engine/vehicles/VehicleVisualEffects.h"

namespace Content {

namespace {

using namespace Engine;
using namespace NorvixGames::Vehicle;

// Shared by the body, the roof and both doors, the same parts that CarCustomization later repaints
// as one.
const Color BodyColor{0.80f, 0.12f, 0.10f, 1.f};
const Color GlassColor{0.35f, 0.55f, 0.70f, 1.f};
const Color TyreColor{0.08f, 0.08f, 0.08f, 1.f};
const Color TrimColor{0.15f, 0.15f, 0.17f, 1.f};

// One row per lamp. The member pointer selects which of the light module's lists the lamp joins,
// so a new lamp needs just a new row and no extra code in Build.
struct Lamp {
    const char* name;
    Vector3 position;
    Color color;
    std::vector<VehicleLightModule::LightControl> VehicleLightModule::*group;
};

// Positions are in car space, with the front at +z and the left at -x. Lamps in one list form a
// group, which is why each blinker side holds its front and rear lamp. CarCustomization finds the
// headlights and "Ambiance" by these names.
const Lamp Lamps[] = {
    {"HeadLightLeft", {-0.6f, 0.65f, 2.11f}, {1.f, 0.97f, 0.85f, 1.f}, &VehicleLightModule::headLight},
    {"HeadLightRight", {0.6f, 0.65f, 2.11f}, {1.f, 0.97f, 0.85f, 1.f}, &VehicleLightModule::headLight},
    {"TailLightLeft", {-0.65f, 0.7f, -2.11f}, {0.6f, 0.f, 0.f, 1.f}, &VehicleLightModule::tailLight},
    {"TailLightRight", {0.65f, 0.7f, -2.11f}, {0.6f, 0.f, 0.f, 1.f}, &VehicleLightModule::tailLight},
    {"BrakeLightLeft", {-0.45f, 0.7f, -2.11f}, {1.f, 0.f, 0.f, 1.f}, &VehicleLightModule::brakeLight},
    {"BrakeLightRight", {0.45f, 0.7f, -2.11f}, {1.f, 0.f, 0.f, 1.f}, &VehicleLightModule::brakeLight},
    {"ReverseLight", {0.f, 0.7f, -2.11f}, {1.f, 1.f, 1.f, 1.f}, &VehicleLightModule::reverseLight},
    {"BlinkerLeftFront", {-0.85f, 0.65f, 2.08f}, {1.f, 0.6f, 0.f, 1.f}, &VehicleLightModule::blinkerLeft},
    {"BlinkerLeftRear", {-0.85f, 0.7f, -2.08f}, {1.f, 0.6f, 0.f, 1.f}, &VehicleLightModule::blinkerLeft},
    {"BlinkerRightFront", {0.85f, 0.65f, 2.08f}, {1.f, 0.6f, 0.f, 1.f}, &VehicleLightModule::blinkerRight},
    {"BlinkerRightRear", {0.85f, 0.7f, -2.08f}, {1.f, 0.6f, 0.f, 1.f}, &VehicleLightModule::blinkerRight},
    {"Ambiance", {0.f, 1.25f, 0.f}, {1.f, 0.9f, 0.7f, 1.f}, &VehicleLightModule::ambianceLight},
};

// Order is front left, front right, rear left, rear right, and the controller receives the wheels
// in this order. The sign of z also decides the axle a wheel joins in CarCustomization.
const Vector3 WheelMounts[4] = {{-0.8f, 0.3f, 1.3f}, {0.8f, 0.3f, 1.3f}, {-0.8f, 0.3f, -1.3f}, {0.8f, 0.3f, -1.3f}};

// Creates an empty object at a local pose. It returns the transform, so callers that want a
// component go back through GetSceneObject.
Transform* Point(const char* name, SceneObject* parent, Vector3 position, Vector3 euler = {}) {
    auto* t = SceneObject::Create(name, parent)->GetTransform();
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(euler);
    return t;
}

// Builds one door as its own rigidbody, joined to the car's body by a hinge, with its window,
// handle and sounds. The right door mirrors the left: the x offsets and the hinge limits change
// sign.
VehicleDoor* Door(SceneObject* car, Rigidbody* carBody, VehicleDoor::DoorSide side) {
    bool left = side == VehicleDoor::DoorSide::Left;
    float x = left ? -0.93f : 0.93f;
    // Hinged at its front edge; the panel sits just outside the shell so it never rubs on it.
    auto* door = SceneKit::Box(left ? "DoorLeft" : "DoorRight", car, {x, 0.75f, 0.35f}, {0.06f, 0.7f, 1.1f}, BodyColor);
    auto* body = door->AddComponent<Rigidbody>();
    body->SetMass(20.f);
    auto* hinge = door->AddComponent<HingeJoint>();
    hinge->SetConnectedBody(carBody);
    // Half of the panel's length of 1.1, which puts the hinge on the front edge, at z 0.90 in car
    // space.
    hinge->SetAnchor({0.f, 0.f, 0.55f});
    hinge->SetAxis(Vector3::Up());
    hinge->SetUseLimits(true);
    // A positive turn about the up axis moves the left door's rear edge towards -x, which is
    // outwards; the right door needs the negative range to open outwards as well. In both cases 0
    // is the closed end.
    hinge->SetLimits(left ? JointLimits{0.f, 70.f} : JointLimits{-70.f, 0.f});
    hinge->SetMotor({0.f, 200.f, false});
    auto* glass = SceneKit::Box("Window", door, {0.f, 0.55f, 0.f}, {0.03f, 0.4f, 0.9f}, GlassColor, false);
    auto* window = glass->AddComponent<VehicleDoorWindow>();
    // The closed position equals the one the glass is built at, so the window starts closed.
    // Opening lowers it by 0.4, its full height: the glass then spans -0.05 to 0.35, and since the
    // door's top edge is at 0.35, it disappears into the panel.
    window->closedPosition = {0.f, 0.55f, 0.f};
    window->openedPosition = {0.f, 0.15f, 0.f};
    // The panel is 0.06 thick, so 0.04 from its centre is 0.01 outside the outer face. The handle
    // sits near the rear edge, the end away from the hinge.
    auto* handle = Point("Handle", door, {left ? -0.04f : 0.04f, 0.15f, -0.4f});
    auto* component = door->AddComponent<VehicleDoor>();
    component->Side = side;
    component->handle = handle;
    component->openAudio = GameSounds::Source("OpenSound", door, {0.f, 0.2f, -0.3f}, "DoorOpen", 0.8f, false);
    component->closeAudio = GameSounds::Source("CloseSound", door, {0.f, 0.2f, -0.3f}, "DoorClose", 1.f, false);
    return component;
}

} // namespace

// Position and yaw (in degrees) are set on the world transform after parenting, so a moved parent
// doesn't shift the car. Component fields are filled in after AddComponent, and
// CarInteractables::Add requires Awake to be held back, so the caller must hold it back for the
// whole of Build.
Project::PlayerVehicleController* CarTemplate::Build(const std::string& name, const Vector3& position, float yaw,
                                                     SceneObject* parent) {
    auto* car = SceneObject::Create(name, parent);
    car->GetTransform()->SetPosition(position);
    car->GetTransform()->SetEulerAngles({0.f, yaw, 0.f});
    auto* body = car->AddComponent<Rigidbody>();
    body->SetMass(Mass);
    auto* shell = car->AddComponent<BoxCollider>();
    // Same size and centre as the visible "Body" box below; change them together. The underside
    // lies at 0.3, which leaves room for the suspension to move.
    shell->SetSize({Width - 0.1f, 0.6f, Length});
    shell->SetCenter({0.f, 0.6f, 0.f});

    SceneKit::Box("Body", car, {0.f, 0.6f, 0.f}, {Width - 0.1f, 0.6f, Length}, BodyColor, false);
    SceneKit::Box("Cabin", car, {0.f, 1.15f, -0.3f}, {Width - 0.25f, 0.5f, 2.2f}, GlassColor, false);
    SceneKit::Box("Roof", car, {0.f, 1.42f, -0.35f}, {Width - 0.3f, 0.05f, 1.9f}, BodyColor, false);
    SceneKit::Box("Bumper", car, {0.f, 0.38f, 2.12f}, {Width - 0.1f, 0.18f, 0.08f}, TrimColor, false);

    // Kept for the wheel loop below, which registers the wheels with it.
    auto* controller = car->AddComponent<VehicleController>();
    GameSounds::AddEngineSounds(car, car->AddComponent<VehicleAudio>());
    car->AddComponent<VehicleDamage>();
    for (const auto& mount : WheelMounts) {
        auto* w = SceneObject::Create("Wheel", car);
        w->GetTransform()->SetLocalPosition(mount);
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->SetRadius(WheelRadius);
        wheel->SetSuspensionDistance(0.2f);
        // The model and the caliper are children of the car, not of the collider's object, so the
        // controller can pose them separately. The box is as tall and as long as the wheel's
        // diameter.
        auto* model = SceneKit::Box("WheelModel", car, mount, {0.25f, 2.f * WheelRadius, 2.f * WheelRadius}, TyreColor,
                                    false);
        auto* caliper = Point("Caliper", car, mount);
        controller->AddWheel(wheel, model->GetTransform(), caliper);
    }

    // Lamps: each a small glass box with a light that the module switches.
    auto* lights = car->AddComponent<VehicleLightModule>();
    for (const auto& lamp : Lamps) {
        auto* glass = SceneKit::Box(lamp.name, car, lamp.position, {0.22f, 0.1f, 0.03f}, TrimColor, false);
        // The name "Light" is part of the path by which CarCustomization finds this light.
        auto* source = SceneObject::Create("Light", glass);
        auto* light = source->AddComponent<Light>();
        light->SetColor(lamp.color);
        // Headlights have to reach the road ahead; the other lamps just glow around the car.
        light->SetRange(lamp.group == &VehicleLightModule::headLight ? 40.f : 4.f);
        VehicleLightModule::LightControl control;
        control.renderer = glass->GetComponent<MeshRenderer>();
        control.light = light;
        // The glass is built in the dark trim colour, and the lamp's own colour is stored here as
        // its lit look. The control is complete before it is added to its list.
        control.enabledColor = lamp.color;
        (lights->*lamp.group).push_back(control);
    }

    Door(car, body, VehicleDoor::DoorSide::Left);
    Door(car, body, VehicleDoor::DoorSide::Right);

    for (float x : {-0.45f, 0.35f}) {
        auto* arm = SceneKit::Box("Wiper", car, {x, 0.95f, 1.0f}, {0.55f, 0.02f, 0.03f}, TrimColor, false);
        auto* wiper = arm->AddComponent<VehicleWiper>();
        // Both wipers turn the same way, so they sweep in parallel rather than towards each other.
        wiper->upRotation = {0.f, 0.f, -80.f};
    }
    car->AddComponent<VehicleWiperModule>();

    // Cockpit: the seat, the driver's controls and the gauges.
    auto* seatObject = SceneKit::Box("DriverSeat", car, {-0.4f, 0.75f, -0.3f}, {0.5f, 0.5f, 0.5f}, TrimColor, false);
    auto* seat = seatObject->AddComponent<VehicleDriverSeat>();
    // The seat's top is 0.25 above its centre, so the point lies 0.05 above the cushion, at a
    // height of 1.05 in the car.
    seat->SitPoint = Point("SitPoint", seatObject, {0.f, 0.3f, 0.f});
    auto* cockpit = SceneObject::Create("Cockpit", car);
    auto* parts = cockpit->AddComponent<VehicleVisualPartsModule>();
    parts->driverSeat = seat;
    // Builds the three pedals alike, so they differ just in name and sideways place: clutch, brake
    // and throttle from left to right, 0.15 apart.
    auto pedal = [&](const char* pedalName, float x) {
        auto* p = Point(pedalName, cockpit, {x, 0.45f, 0.6f})->GetSceneObject()->AddComponent<VehicleDrivePedal>();
        p->downRotation = {20.f, 0.f, 0.f};
        return p;
    };
    parts->throttlePedal = pedal("ThrottlePedal", -0.3f);
    parts->brakePedal = pedal("BrakePedal", -0.45f);
    parts->clutchPedal = pedal("ClutchPedal", -0.6f);
    // Pairs the largest reading with a turn of -270 degrees, so the maximum must be in the unit
    // the gauge is fed with: the fuel gauge ends at 1 and expects a fraction, not a volume.
    auto gauge = [&](const char* gaugeName, float x, float max) {
        auto* g = Point(gaugeName, cockpit, {x, 1.0f, 0.5f})->GetSceneObject()->AddComponent<VehicleAnalogGauge>();
        g->gaugeMaxValue = max;
        g->maxRotation = {0.f, 0.f, -270.f};
        return g;
    };
    parts->speedGauge = gauge("SpeedGauge", -0.5f, 240.f);
    parts->revolutionGauge = gauge("RevolutionGauge", -0.3f, 8000.f);
    parts->fuelGauge = gauge("FuelGauge", -0.4f, 1.f);
    auto* handbrake = Point("Handbrake", cockpit, {0.f, 0.7f, -0.1f})->GetSceneObject()->AddComponent<VehicleHandbrake>();
    handbrake->pulledStateRotation = {-30.f, 0.f, 0.f};
    parts->handbrake = handbrake;
    auto* blinker = Point("BlinkerHandle", cockpit, {-0.55f, 0.95f, 0.4f})->GetSceneObject()->AddComponent<VehicleBlinkerHandle>();
    blinker->leftBlinkingRotation = {0.f, 0.f, 10.f};
    blinker->rightBlinkingRotation = {0.f, 0.f, -10.f};
    parts->blinkerHandle = blinker;
    // The stalk's click, heard inside the cabin.
    blinker->audioSource = GameSounds::Source("BlinkerSound", blinker->GetSceneObject(), {}, "BlinkerTick", 0.6f,
                                              false, true, 1.5f);
    // A bare pivot without a mesh, in line with the seat and the interior camera at x -0.4.
    auto* steering = Point("SteeringWheel", cockpit, {-0.4f, 1.0f, 0.35f});
    car->AddComponent<VehicleVisualEffects>()->SetSteeringWheel(steering);

    // Cameras: chase first, then the driver's view; the manager switches their objects. They are
    // virtual cameras for the scene's camera brain, above the scene's own rigs.
    auto* rigs = SceneObject::Create("Cameras", car);
    // Both rigs get the same priority, so priority can't decide between them; which one is active
    // does.
    auto camera = [&](const char* rigName, Vector3 at, Vector3 euler) {
        auto* rig = Point(rigName, rigs, at, euler)->GetSceneObject();
        auto* view = rig->AddComponent<VirtualCamera>();
        view->SetFieldOfView(60.f);
        view->SetPriority(CameraPriority);
        return rig;
    };
    auto* exterior = camera("ExteriorCamera", {0.f, 2.6f, -7.f}, {12.f, 0.f, 0.f});
    // The view must meet the dashboard, which stands for the inside door handle. Its near face is
    // at z 0.65, 1.0 ahead of the camera; pitched down 5 degrees, the ray drops about 0.09 and
    // lands at 1.16, inside the panel's 0.90 to 1.20. Check this again after moving either of
    // them.
    auto* interior = camera("InteriorCamera", {-0.4f, 1.25f, -0.35f}, {5.f, 0.f, 0.f});
    auto* cameras = rigs->AddComponent<Project::VehicleCameraManager>();
    cameras->interiorCamera = interior;
    cameras->cameras = {exterior, interior};

    // An open door reaches about 1.03 out from its hinge line at 0.93 (1.1 times the sine of 70
    // degrees), so to 1.96; the exits at 2.6 stay clear of it. Their yaw faces the player away
    // from the car.
    auto* exits = car->AddComponent<NorvixGames::Vehicle::DriveSystem::VehicleExitPoint>();
    // At standing height, so the free-space check clears the ground, and beyond the open driver
    // door's swing.
    exits->exitPoints = {Point("ExitLeft", car, {-2.6f, 0.75f, 0.3f}, {0.f, -90.f, 0.f}),
                         Point("ExitRight", car, {2.6f, 0.75f, 0.3f}, {0.f, 90.f, 0.f})};

    // Must follow the doors and the seat: it finds them by name and passes over those that don't
    // exist yet.
    CarInteractables::Add(car);

    auto* vehicle = car->AddComponent<Project::PlayerVehicleController>();
    // The car's own body, the same one the doors are hinged to.
    vehicle->Rigidbody = body;
    return vehicle;
}

} // namespace Content
