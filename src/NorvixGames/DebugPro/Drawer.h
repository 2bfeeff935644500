#pragma once
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::DebugPro {

// Wire shapes built from straight segments; every segment ends in DrawLine.
class Drawer {
public:
    virtual ~Drawer() = default;

    virtual void DrawLine(const Engine::Vector3& start, const Engine::Vector3& end) = 0;
    // Three closed 32-point circles about world up, right and forward.
    virtual void DrawSphere(const Engine::Vector3& center, float radius);

    // Point i to i + 1; with loop also the last to the first.
    void DrawPolyLine(std::span<const Engine::Vector3> points, bool loop);
    void DrawCircle(const Engine::Vector3& center, const Engine::Vector3& normal, float radius, int sample);
    void DrawArc(const Engine::Vector3& center, const Engine::Vector3& direction, const Engine::Vector3& normal,
                 float radius, float angle);
    void DrawCakeSlice(const Engine::Vector3& center, const Engine::Vector3& direction, const Engine::Vector3& normal,
                       float radius, float angle);
    void DrawHemisphere(const Engine::Vector3& center, const Engine::Vector3& direction, float radius);
    void DrawCapsule(const Engine::Vector3& center, const Engine::Vector3& direction, float height, float radius);
    void DrawCylinder(const Engine::Vector3& center, const Engine::Vector3& direction, float height, float radius);
    void DrawRectangle(const Engine::Vector3& center, const Engine::Vector3& direction, const Engine::Vector3& normal,
                       const Engine::Vector2& size);
    void DrawCube(const Engine::Vector3& center, const Engine::Vector3& direction, const Engine::Vector3& normal,
                  const Engine::Vector3& size);
    void DrawArrow(const Engine::Vector3& center, const Engine::Vector3& direction, const Engine::Vector3& normal,
                   float length, float paddleLength);
    // Angles in degrees; forward and up are used as given, not normalized.
    void DrawFrustum(const Engine::Vector3& center, const Engine::Vector3& forward, const Engine::Vector3& up,
                     float range, float hViewAngle, float vViewAngle);

private:
    void ConnectPoints(std::span<const Engine::Vector3> first, std::span<const Engine::Vector3> second);
};

} // namespace NorvixGames::DebugPro
