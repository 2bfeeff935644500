#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace NorvixGames::DebugPro {

// Points of the wire shapes, for the drawers and for callers.
class ShapePointCreator {
public:
    // `sample` points once around the circle perpendicular to normal, starting on the left of
    // the look rotation of normal.
    static std::vector<Engine::Vector3> GetCirclePoints(const Engine::Vector3& center, const Engine::Vector3& normal,
                                                        float radius, int sample);
    // `sample` points from -angle/2 to +angle/2 degrees about direction, turning about the up
    // axis of the look rotation (direction, normal).
    static std::vector<Engine::Vector3> GetArcPoints(const Engine::Vector3& center, const Engine::Vector3& direction,
                                                     const Engine::Vector3& normal, float radius, float angle,
                                                     int sample);
    // Four corners: front left, front right, back right, back left; height runs along direction.
    static std::vector<Engine::Vector3> GetRectanglePoints(const Engine::Vector3& center,
                                                           const Engine::Vector3& direction,
                                                           const Engine::Vector3& normal, float width, float height);
};

} // namespace NorvixGames::DebugPro
