#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class SceneObject;
}

namespace NorvixGames::VixGUI {

// One page dot: exactly one of its two looks is shown.
class PaginationItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> selected;
    Engine::Ref<Engine::SceneObject> notSelected;

    void SetStatus(bool isSelected);
};

} // namespace NorvixGames::VixGUI
