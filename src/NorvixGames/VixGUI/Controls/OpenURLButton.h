#pragma once
#include <string>

#include "engine/core/Component.h"

namespace NorvixGames::VixGUI {

// Opens `link` when the button on its object is clicked.
class OpenURLButton : public Engine::Behaviour {
public:
    std::string link;

    void Awake() override;

private:
    void OnClicked();
};

} // namespace NorvixGames::VixGUI
