/*
 * Maps an axis choice to a unit vector or to its opposite, the second being the first negated.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace NorvixGames::Utilities {

enum class RotateAround { X = 0, Y = 1, Z = 2 };

class RotateAroundExtensions {
public:
    // The right, up or forward axis; (0, 0, 0) for any other value.
    static Engine::Vector3 ToAxis(RotateAround rotateAround) {
        switch (rotateAround) {
        case RotateAround::X: return {1.f, 0.f, 0.f};
        case RotateAround::Y: return {0.f, 1.f, 0.f};
        case RotateAround::Z: return {0.f, 0.f, 1.f};
        }
        // Reached only by a value cast from outside the three enumerators, since each case
        // returns.
        return {0.f, 0.f, 0.f};
    }
    static Engine::Vector3 ToReverseAxis(RotateAround rotateAround) { return -ToAxis(rotateAround); }
};

} // namespace NorvixGames::Utilities
