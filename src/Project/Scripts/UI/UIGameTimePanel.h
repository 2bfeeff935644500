#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Text;
}

namespace Project::UI {

// Shows the game time in the current culture's short-time form, and hides its wrapper in scenes
// without a day manager.
class UIGameTimePanel : public Engine::Behaviour {
public:
    // Scene data.
    Engine::Ref<Engine::SceneObject> wrapper;
    Engine::Ref<Engine::Text> timeText;

    void Update() override;
};

} // namespace Project::UI
