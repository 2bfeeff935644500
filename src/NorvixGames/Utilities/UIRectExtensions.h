#pragma once
#include "engine/math/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace NorvixGames::Utilities {

class UIRectExtensions {
public:
    // Moves the pivot and shifts the local position by the size offset times the pivot change,
    // so the rectangle stays where it was.
    static void SetPivot(Engine::RectTransform* rect, Engine::Vector2 pivot);
};

} // namespace NorvixGames::Utilities
