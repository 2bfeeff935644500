#pragma once
#include <vector>

#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleAnimationDoorCommand.h"
#include "engine/animation/Animator.h"

namespace NorvixGames::Vehicle {

// A door played by an animator through its bool parameter "IsDoorOpen"; it starts closed.
class VehicleAnimationDoor : public Project::Interactable {
public:
    VehicleAnimationDoor() = default;
    VehicleAnimationDoor(const VehicleAnimationDoor& other);

    // Scene data.
    Engine::Ref<Engine::Animator> animator;
    Project::Vehicles::VehicleAnimationDoorCommand command;

    bool IsClosed() const { return isClosed; }
    // Both always send the parameter, whatever the state.
    void Open();
    void Close();

    const std::vector<Project::IInteractionCommand*>& Commands() override { return commands; }

protected:
    void OnCreated() override;

private:
    bool isClosed = true;
    std::vector<Project::IInteractionCommand*> commands;
};

} // namespace NorvixGames::Vehicle
