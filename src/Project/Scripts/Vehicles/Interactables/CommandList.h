#pragma once
#include <vector>

#include "Project/Scripts/Interaction/IInteractionCommand.h"

namespace Project::Vehicles {

// An interactable's offered commands: pointers into its own members, so a copy of the
// interactable starts empty and builds its own at creation.
class CommandList : public std::vector<IInteractionCommand*> {
public:
    CommandList() = default;
    CommandList(const CommandList&) : std::vector<IInteractionCommand*>() {}
    CommandList& operator=(std::initializer_list<IInteractionCommand*> commands) {
        std::vector<IInteractionCommand*>::operator=(commands);
        return *this;
    }
};

} // namespace Project::Vehicles
