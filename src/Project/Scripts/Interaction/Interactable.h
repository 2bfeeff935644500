#pragma once
#include <vector>

#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace Project {

class IInteractor;

// Something the player's interaction ray finds through its colliders and whose commands it runs.
class Interactable : public Engine::Behaviour {
public:
    // Scene data: the colliders through which the ray finds this interactable.
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    // The commands offered now, in the order they are tried.
    virtual const std::vector<IInteractionCommand*>& Commands() = 0;

    void SetEnableColliders(bool enabled);

    // Runs this frame's commands for the actor: each command whose input is active is asked
    // CanExecute, and executed when it allows. Every command of the list is tried, so two on one
    // input both run.
    void RunCommands(IInteractor* interactor);

    void Awake() override;

protected:
    // Points an interaction marker on each collider at this interactable; overrides run this first.
    virtual void OnCreated();
};

} // namespace Project
