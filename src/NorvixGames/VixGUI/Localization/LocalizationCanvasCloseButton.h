#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {

// Closes the language screen when the button on its object is clicked (adding one when missing).
class LocalizationCanvasCloseButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> button;
    Engine::NoticeList<>::Token token = 0;
};

} // namespace NorvixGames::VixGUI
