#pragma once
#include "engine/math/Vector2.h"

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace NorvixGames::Utilities {

class UIExtensions {
public:
    // The normalized scroll position, each axis clamped to [0, 1], that brings `contentItem`
    // towards the middle of the scroll view. An axis on which the content is no larger than the
    // view reads 0. An item outside the content logs "Item is not child of scroll content" and
    // gives (0, 0).
    static Engine::Vector2 CalculateNormalizedScrollPos(const Engine::ScrollRect* scroll,
                                                        const Engine::RectTransform* contentItem);
};

} // namespace NorvixGames::Utilities
