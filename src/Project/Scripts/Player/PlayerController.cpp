/*
 * Finds the walking body among its children, hands itself to its parts and then passes the
 * engine's calls on to them in list order. Vehicle questions and events go straight to the drive
 * manager, which holds the seating state. The parts receive forwarded calls only once Awake has
 * filled the list.
 */
#include "Project/Scripts/Player/PlayerController.h"

#include "engine/core/Transform.h"
#include "engine/packages/FirstPersonController.h"
#include "engine/physics/CharacterController.h"

namespace Project {

using NorvixGames::Vehicle::DriveSystem::IDrivableVehicle;

// The parts list points into this object, so a copy starts without one and builds its own.
PlayerController::PlayerController(const PlayerController& other)
    : Behaviour(other),
      PlayerCamera(other.PlayerCamera),
      VehicleDriveController(other.VehicleDriveController),
      Interaction(other.Interaction) {}

void PlayerController::Awake() {
    // The search includes inactive children, because the walking body is switched off while the
    // player is seated.
    firstPersonController = GetComponentInChildren<Engine::FirstPersonController>(true);
    characterController = GetComponentInChildren<Engine::CharacterController>(true);
    character = characterController ? characterController->GetSceneObject() : nullptr;
    // Emptied first, so that a repeated Awake does not list a part twice and forward each call to
    // it twice.
    components.clear();
    components.push_back(&VehicleDriveController);
    components.push_back(&Interaction);
    for (auto* part : components) part->Initialize(this);
}

void PlayerController::OnEnable() {
    for (auto* part : components) part->OnEnabled();
}

void PlayerController::OnDisable() {
    for (auto* part : components) part->OnDisabled();
}

void PlayerController::Update() {
    for (auto* part : components) part->OnUpdate();
}

void PlayerController::FixedUpdate() {
    for (auto* part : components) part->OnPhysicsStep();
}

IDrivableVehicle* PlayerController::Vehicle() const { return VehicleDriveController.Vehicle(); }

bool PlayerController::CanGetOffVehicle() { return VehicleDriveController.CanGetOffVehicle(); }

void PlayerController::OnEnterVehicle(IDrivableVehicle* vehicle) { VehicleDriveController.OnEnterVehicle(vehicle); }

void PlayerController::OnExitVehicle(IDrivableVehicle* vehicle) { VehicleDriveController.OnExitVehicle(vehicle); }

// Moves the character controller's object, not this root. Either half is skipped when its
// component is missing.
void PlayerController::Transport(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    if (auto* walker = firstPersonController.Get()) walker->ResetVelocity();
    if (auto* body = characterController.Get()) body->GetTransform()->SetPositionAndRotation(position, rotation);
}

} // namespace Project
