#pragma once
#include <vector>

#include "Project/Scripts/Interaction/IInteractor.h"
#include "Project/Scripts/Player/PlayerInteraction.h"
#include "Project/Scripts/Player/PlayerVehicleDriveManager.h"
#include "Project/Scripts/Vehicles/DriveSystem/IVehicleDriver.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/packages/FirstPersonController.h"
#include "engine/physics/CharacterController.h"

namespace Project {

// The player's root: the driver of vehicles and the actor of interaction commands. Forwards the
// engine's calls to its parts (drive manager, then interaction).
class PlayerController : public Engine::Behaviour,
                         public IInteractor,
                         public NorvixGames::Vehicle::DriveSystem::IVehicleDriver {
public:
    PlayerController() = default;
    PlayerController(const PlayerController& other);

    // Scene data: the first-person camera object, off while seated.
    Engine::Ref<Engine::SceneObject> PlayerCamera;
    PlayerVehicleDriveManager VehicleDriveController;
    PlayerInteraction Interaction;

    Engine::SceneObject* Character() const { return character.Get(); }
    Engine::CharacterController* GetCharacterController() const { return characterController.Get(); }
    Engine::FirstPersonController* GetFirstPersonController() const { return firstPersonController.Get(); }

    Engine::SceneObject* GetSceneObject() const override { return Behaviour::GetSceneObject(); }

    NorvixGames::Vehicle::DriveSystem::IDrivableVehicle* Vehicle() const override;
    bool CanGetOffVehicle() override;
    void OnEnterVehicle(NorvixGames::Vehicle::DriveSystem::IDrivableVehicle* vehicle) override;
    void OnExitVehicle(NorvixGames::Vehicle::DriveSystem::IDrivableVehicle* vehicle) override;

    // Stops the walk, then sets the walking body's world pose in one step.
    void Transport(const Engine::Vector3& position, const Engine::Quaternion& rotation);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::SceneObject> character;
    Engine::Ref<Engine::CharacterController> characterController;
    Engine::Ref<Engine::FirstPersonController> firstPersonController;
    std::vector<PlayerComponent*> components;
};

} // namespace Project
