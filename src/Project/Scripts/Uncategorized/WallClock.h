#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Project::Props {

// A wall clock prop showing the game clock; it keeps its needles where they are without one.
class WallClock : public Engine::Behaviour {
public:
    // Scene data.
    Engine::Ref<Engine::Transform> hoursNeedle;
    Engine::Ref<Engine::Transform> minutesNeedle;

    void Update() override;
};

} // namespace Project::Props
