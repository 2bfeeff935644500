#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Project::UI {

// Shows the game date in the current culture's short-date form; it keeps its text in scenes
// without a day manager.
class UIGameDatePanel : public Engine::Behaviour {
public:
    // Scene data.
    Engine::Ref<Engine::Text> dateText;

    void Update() override;
};

} // namespace Project::UI
