/*
 * Links colliders to an interactable and runs its commands. Awake puts a marker on each collider's
 * object, from which the interactable can be found again; RunCommands then tries the offered
 * commands in order for one actor.
 */
#include "Project/Scripts/Interaction/Interactable.h"

#include <algorithm>
#include <array>

#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "Project/Scripts/Interaction/InteractionCollider.h"

namespace Project {

void Interactable::Awake() { OnCreated(); }

void Interactable::OnCreated() {
    for (const auto& collider : colliders) {
        if (!collider) continue;
        auto* marker = NorvixGames::Utilities::ComponentExtensions::GetOrAddComponent<InteractionCollider>(
            collider->GetSceneObject());
        marker->source = this;
    }
}

void Interactable::SetEnableColliders(bool enabled) {
    for (const auto& collider : colliders)
        if (collider) collider->SetEnabled(enabled);
}

void Interactable::RunCommands(IInteractor* interactor) {
    // A command may change the list while it runs: work on a copy, on the stack when it fits.
    const auto& current = Commands();
    // Fixed before any command runs, so ones added meanwhile wait for the next call. Eight fit in
    // the local array; nine go to the vector.
    const size_t count = current.size();
    std::array<IInteractionCommand*, 8> local{};
    std::vector<IInteractionCommand*> spill;
    IInteractionCommand* const* begin = nullptr;
    if (count <= local.size()) {
        std::copy(current.begin(), current.end(), local.begin());
        begin = local.data();
    } else {
        spill = current;
        begin = spill.data();
    }
    for (size_t i = 0; i < count; ++i) {
        IInteractionCommand* command = begin[i];
        // Input is asked first, so CanExecute runs only for active commands.
        if (!command || !command->GetInputValue()) continue;
        if (command->CanExecute(interactor)) command->Execute(interactor);
    }
}

} // namespace Project
