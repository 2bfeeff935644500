#pragma once
#include <string>

#include "engine/core/Component.h"

namespace NorvixGames::EditorToolkit {

// A note on a scene object for the people who edit the scene; it does nothing at run time.
class EditorComment : public Engine::Component {
public:
    // Scene data.
    std::string comment;
};

} // namespace NorvixGames::EditorToolkit
