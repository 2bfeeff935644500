#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace NorvixGames::VixGUI {

// Shows the selected language's name in the text element on its object, refreshed while enabled.
class SelectedLocaleNameText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> element;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};

} // namespace NorvixGames::VixGUI
