#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::VixGUI {

// Shows the selected language's name in the rich text element on its object, refreshed while enabled.
class SelectedLocaleNameText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RichText> element;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};

} // namespace NorvixGames::VixGUI
