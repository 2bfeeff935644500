/*
 * Runs the player's car on top of the engine's vehicle controller. Awake gathers the modules,
 * records the car's own tuning and puts it in the driverless state; the driver callbacks then
 * switch brake, seat colliders and cameras. SetDriftMode writes the tuning set, while Update sets
 * the drive slip, which varies with speed, and applies the saved preferences every frame.
 */
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"

#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "Project/Scripts/Vehicles/DriveSystem/VehicleExitPoint.h"
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "Project/Scripts/Vehicles/Managers/VehicleDamageManager.h"
#include "Project/Scripts/Vehicles/Managers/VehicleSteeringManager.h"
#include "Project/Scripts/Vehicles/VehicleStatisticsModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBounceModeModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoor.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDriverSeat.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleAudio.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleDamage.h"
#include "engine/vehicles/VehicleVisualEffects.h"

namespace Project {

using namespace NorvixGames::Vehicle;
using DriveSystem::IVehicleDriver;

void PlayerVehicleController::Awake() {
    ExitPoints = GetComponentInChildren<DriveSystem::VehicleExitPoint>(true);
    StatisticsModule = GetComponentInChildren<VehicleStatisticsModule>(true);
    CustomizationModule = GetComponentInChildren<Vehicles::VehicleCustomizationModule>(true);
    VehicleController = GetComponent<Engine::VehicleController>();
    CameraManager = GetComponentInChildren<VehicleCameraManager>(true);
    DriverSeat = GetComponentInChildren<VehicleDriverSeat>(true);
    LightModule = GetComponent<VehicleLightModule>();
    BounceModule = GetComponent<VehicleBounceModeModule>();
    WiperModule = GetComponent<VehicleWiperModule>();
    driverSeatInteraction = DriverSeat ? DriverSeat->GetComponent<Interactable>() : nullptr;
    vehicleAudio = GetComponent<Engine::VehicleAudio>();
    DamageComponent = GetComponent<Engine::VehicleDamage>();
    VisualEffects = GetComponent<Engine::VehicleVisualEffects>();
    Doors.clear();
    for (auto* door : GetComponentsInChildren<VehicleDoor>(true)) Doors.emplace_back(door);

    if (VehicleController) {
        // These must be read before the SetDriftMode call below, which writes both fields of the
        // same tuning. Read later, the drive balance and tyre friction could be the mode's values
        // instead of the car's own.
        realDriveBalance = VehicleController->Tuning().driveBalance;
        realTireFriction = VehicleController->Tuning().tireFriction;
    }
    SetDriftMode(false);
    if (DriverSeat && DriverSeat->SitPoint && CameraManager && CameraManager->InteriorCamera()) {
        auto* interior = CameraManager->InteriorCamera()->GetTransform();
        // The offset is in the interior camera's local space, so the sit point follows that
        // camera's placement and rotation in each car.
        DriverSeat->SitPoint->SetPosition(interior->TransformPoint(sitPointOffset));
    }
    // Starts the car as if a driver had just left: full brake, seat colliders on, cameras off. It
    // needs the references found above.
    OnDriverExit(nullptr);
}

// Writes the same fields in both modes, so switching back leaves nothing of the other set behind.
// Drive balance goes to 0.05 for drifting and back to the recorded value otherwise. The flag is
// kept even without a controller.
void PlayerVehicleController::SetDriftMode(bool value) {
    driftMode = value;
    if (!VehicleController) return;
    Engine::VehicleTuning& t = VehicleController->Tuning();
    t.driveForceToMaxSlip = 1000.f;
    t.tireFriction = realTireFriction;
    t.maxHandbrakeRatio = 0.5f;
    t.antiRoll = 0.5f;
    t.maxSteerAngle = value ? 45.f : 35.f;
    t.sidewaysFrictionMultiplier = value ? 1.f : 2.f;
    t.aeroDrag = 0.2f;
    t.aeroDownforce = 1.f;
    t.driveBalance = value ? 0.05f : realDriveBalance;
    t.brakeBalance = value ? 0.5f : 0.7f;
    t.handlingBias = value ? 0.553f : 0.53f;
    t.tractionControl = !value;
    t.tireFrictionBalance = 0.5f;
    t.aeroBalance = 0.75f;
    t.tractionControlRatio = 0.7f;
    t.brakeAssist = true;
    t.brakeAssistRatio = value ? 0.8f : 0.9f;
    t.steeringLimit = true;
    t.steeringLimitRatio = 0.4f;
    t.steeringAssist = true;
    t.steeringAssistRatio = value ? 0.7f : 0.5f;
}

// The factor turns metres per second into km/h: 10 becomes 36.
float PlayerVehicleController::Speed() const { return VehicleController ? VehicleController->Speed() * 3.6f : 0.f; }
float PlayerVehicleController::RPM() const { return vehicleAudio ? vehicleAudio->EngineRpm() : 0.f; }
int PlayerVehicleController::Gear() const { return vehicleAudio ? vehicleAudio->Gear() : 0; }

void PlayerVehicleController::Transport(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    auto* body = Rigidbody.Get();
    if (!body) return;
    // Transform and body are both set so that they agree at once. The velocities are cleared so
    // the car carries no motion to the new place, and Sleep comes last, after the writes that
    // could wake the body.
    body->GetTransform()->SetPositionAndRotation(position, rotation);
    body->SetPosition(position);
    body->SetRotation(rotation);
    body->SetVelocity(Engine::Vector3::Zero());
    body->SetAngularVelocity(Engine::Vector3::Zero());
    body->Sleep();
}

void PlayerVehicleController::Update() {
    if (auto* damage = DamageComponent.Get()) damage->SetEnabled(Vehicles::VehicleDamageManager::Damages());
    if (auto* effects = VisualEffects.Get()) {
        float range = Engine::Mathf::Abs(Vehicles::VehicleSteeringManager::CarSteeringWheelAngle());
        // The preference gives only the size of the range; the sign stays the one the effects
        // already have. With -1080 held and 900 preferred, the result is -900.
        effects->SetSteeringWheelRange(effects->SteeringWheelRange() < 0.f ? -range : range);
    }
    if (auto* controller = VehicleController.Get()) {
        float slip = 2.f;
        if (driftMode) {
            float speed = Speed();
            // Drift slip falls from 11 at standstill to 4 at 100 km/h and above; 50 km/h gives
            // 7.5. Reverse keeps 11, and normal mode keeps 2.
            slip = speed < 0.f ? 11.f : 11.f - 7.f * Engine::Mathf::Clamp01(speed / 100.f);
        }
        controller->Tuning().maxDriveSlip = slip;
    }
}

void PlayerVehicleController::OnDriverEnter(IVehicleDriver* driver) {
    DrivableVehicle::OnDriverEnter(driver);
    if (auto* seat = driverSeatInteraction.Get()) seat->SetEnableColliders(false);
    if (auto* cameras = CameraManager.Get()) {
        // The manager's object is switched on as a whole, then the first rig is selected, so each
        // drive starts from rig 0 whatever was used last.
        cameras->GetSceneObject()->SetActive(true);
        cameras->SelectCamera(0);
    }
}

void PlayerVehicleController::OnDriverExit(IVehicleDriver* driver) {
    DrivableVehicle::OnDriverExit(driver);
    if (auto* controller = VehicleController.Get()) {
        // Replaces the last driver's inputs, so the throttle does not stay applied and the brake
        // holds the empty car.
        controller->SetThrottleInput(0.f);
        controller->SetBrakeInput(1.f);
    }
    if (auto* seat = driverSeatInteraction.Get()) seat->SetEnableColliders(true);
    if (auto* cameras = CameraManager.Get()) cameras->GetSceneObject()->SetActive(false);
}

} // namespace Project
