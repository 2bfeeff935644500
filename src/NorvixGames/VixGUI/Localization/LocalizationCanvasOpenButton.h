#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {

// Opens the language screen when the button on its object is clicked (adding one when missing).
class LocalizationCanvasOpenButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> button;
    Engine::NoticeList<>::Token token = 0;
};

} // namespace NorvixGames::VixGUI
