#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace NorvixGames::VixGUI {

// Shows the selected language's icon in the image on its object, refreshed while enabled.
class SelectedLocaleIconImage : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> element;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};

} // namespace NorvixGames::VixGUI
