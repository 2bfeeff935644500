#pragma once
#include "engine/core/Component.h"

namespace NorvixGames::VixGUI {

// Quits the application when the button on its object is clicked.
class ApplicationQuitButton : public Engine::Behaviour {
public:
    void Awake() override;
};

} // namespace NorvixGames::VixGUI
