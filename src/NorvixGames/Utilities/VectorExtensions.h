#pragma once
#include <span>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Utilities {

// Copies with one component replaced, and path lengths.
class VectorExtensions {
public:
    static Engine::Vector3 SetX(Engine::Vector3 vector, float x) { return {x, vector.y, vector.z}; }
    static Engine::Vector3 SetY(Engine::Vector3 vector, float y) { return {vector.x, y, vector.z}; }
    static Engine::Vector3 SetZ(Engine::Vector3 vector, float z) { return {vector.x, vector.y, z}; }
    static Engine::Vector2 SetX(Engine::Vector2 vector, float x) { return {x, vector.y}; }
    static Engine::Vector2 SetY(Engine::Vector2 vector, float y) { return {vector.x, y}; }

    // The sum of the distances between consecutive points; 0 for fewer than two.
    static float CalculateLength(std::span<const Engine::Vector3> points) {
        float length = 0.f;
        for (size_t i = 1; i < points.size(); ++i) length += Engine::Vector3::Distance(points[i - 1], points[i]);
        return length;
    }
};

} // namespace NorvixGames::Utilities
