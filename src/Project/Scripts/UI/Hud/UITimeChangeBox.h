#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {
class TextMultiSwitch;
}

namespace Project {

// Picks a whole hour and sets the game clock to it after a rewarded ad.
class UITimeChangeBox : public Engine::Behaviour {
public:
    // Scene data.
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> changeButton;
    Engine::Ref<NorvixGames::VixGUI::TextMultiSwitch> timeSwitch;
    // "00:00" to "23:00".
    std::vector<std::string> hours;

    UITimeChangeBox();

    void ApplyChange();
    void UpdateTime();
    void CloseBox();

    void Start() override;
    void OnEnable() override;
};

} // namespace Project
