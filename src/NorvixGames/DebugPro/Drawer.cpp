/*
 * Reduces wire shapes to straight segments that go through the virtual DrawLine, so a derived
 * drawer decides how a line appears. Curves and rectangles come from ShapePointCreator as point
 * lists and are joined by DrawPolyLine; paired outlines, such as a cube's top and bottom, are then
 * connected point by point.
 */
#include "NorvixGames/DebugPro/Drawer.h"

#include <cmath>

#include "NorvixGames/DebugPro/ShapePointCreator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace NorvixGames::DebugPro {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr int ShapeSample = 32;
}

void Drawer::DrawSphere(const Vector3& center, float radius) {
    DrawCircle(center, Vector3::Up(), radius, ShapeSample);
    DrawCircle(center, Vector3::Right(), radius, ShapeSample);
    DrawCircle(center, Vector3::Forward(), radius, ShapeSample);
}

void Drawer::DrawPolyLine(std::span<const Vector3> points, bool loop) {
    // Returns first because front and back are undefined on an empty span. Four points give three
    // segments, or four with loop; a single point with loop gives one zero-length line.
    if (points.empty()) return;
    for (size_t i = 0; i + 1 < points.size(); ++i) DrawLine(points[i], points[i + 1]);
    if (loop) DrawLine(points.back(), points.front());
}

void Drawer::DrawCircle(const Vector3& center, const Vector3& normal, float radius, int sample) {
    DrawPolyLine(ShapePointCreator::GetCirclePoints(center, normal, radius, sample), true);
}

void Drawer::DrawArc(const Vector3& center, const Vector3& direction, const Vector3& normal, float radius,
                     float angle) {
    DrawPolyLine(ShapePointCreator::GetArcPoints(center, direction, normal, radius, angle, ShapeSample), false);
}

void Drawer::DrawCakeSlice(const Vector3& center, const Vector3& direction, const Vector3& normal, float radius,
                           float angle) {
    auto points = ShapePointCreator::GetArcPoints(center, direction, normal, radius, angle, ShapeSample);
    DrawPolyLine(points, false);
    // Two radii close the arc into a slice; front and back need at least one point.
    DrawLine(center, points.front());
    DrawLine(center, points.back());
}

void Drawer::DrawHemisphere(const Vector3& center, const Vector3& direction, float radius) {
    Quaternion frame = Quaternion::LookRotation(direction);
    // The rim comes first, then two half circles in planes at right angles, since the frame's up
    // and right axes serve as their normals.
    DrawCircle(center, direction, radius, ShapeSample);
    DrawPolyLine(ShapePointCreator::GetArcPoints(center, direction, frame * Vector3::Up(), radius, 180.f, ShapeSample),
                 false);
    DrawPolyLine(
        ShapePointCreator::GetArcPoints(center, direction, frame * Vector3::Right(), radius, 180.f, ShapeSample), false);
}

void Drawer::DrawCapsule(const Vector3& center, const Vector3& direction, float height, float radius) {
    // The height runs between the cap centres, so with a unit direction, height 2 and radius 0.5
    // span 3 overall. The direction is not normalized here, so its length scales the offset.
    Vector3 offset = direction * (height / 2.f);
    DrawHemisphere(center + offset, direction, radius);
    DrawHemisphere(center - offset, -direction, radius);
    // Both circles take the same normal, so points with equal indexes face each other and the side
    // lines run along the axis.
    auto top = ShapePointCreator::GetCirclePoints(center + offset, direction, radius, 4);
    auto bottom = ShapePointCreator::GetCirclePoints(center - offset, direction, radius, 4);
    ConnectPoints(top, bottom);
}

void Drawer::DrawCylinder(const Vector3& center, const Vector3& direction, float height, float radius) {
    Vector3 offset = direction.Normalized() * (height / 2.f);
    auto top = ShapePointCreator::GetCirclePoints(center + offset, direction, radius, ShapeSample);
    auto bottom = ShapePointCreator::GetCirclePoints(center - offset, direction, radius, ShapeSample);
    DrawPolyLine(top, true);
    DrawPolyLine(bottom, true);
    // The step is 32 / 4 = 8, so lines join points 0, 8, 16 and 24.
    for (size_t i = 0; i < top.size(); i += ShapeSample / 4) DrawLine(top[i], bottom[i]);
}

void Drawer::DrawRectangle(const Vector3& center, const Vector3& direction, const Vector3& normal,
                           const Vector2& size) {
    DrawPolyLine(ShapePointCreator::GetRectanglePoints(center, direction, normal, size.x, size.y), true);
}

void Drawer::DrawCube(const Vector3& center, const Vector3& direction, const Vector3& normal, const Vector3& size) {
    // The up axis comes from the frame, not straight from normal, so it stays perpendicular to
    // direction even when normal is tilted.
    Vector3 up = Quaternion::LookRotation(direction, normal) * Vector3::Up() * (size.y / 2.f);
    auto top = ShapePointCreator::GetRectanglePoints(center + up, direction, normal, size.x, size.z);
    auto bottom = ShapePointCreator::GetRectanglePoints(center - up, direction, normal, size.x, size.z);
    DrawPolyLine(top, true);
    DrawPolyLine(bottom, true);
    ConnectPoints(top, bottom);
}

void Drawer::DrawArrow(const Vector3& center, const Vector3& direction, const Vector3& normal, float length,
                       float paddleLength) {
    Quaternion frame = Quaternion::LookRotation(direction, normal);
    Vector3 tip = center + frame * Vector3::Forward() * length;
    DrawLine(center, tip);
    // The 30-degree turn happens in the arrow's own space before the frame is applied, so both
    // paddles lie in its forward-right plane.
    DrawLine(tip, tip + (frame * Quaternion::AngleAxis(30.f, Vector3::Up())) * Vector3::Back() * paddleLength);
    DrawLine(tip, tip + (frame * Quaternion::AngleAxis(-30.f, Vector3::Up())) * Vector3::Back() * paddleLength);
}

void Drawer::DrawFrustum(const Vector3& center, const Vector3& forward, const Vector3& up, float range,
                         float hViewAngle, float vViewAngle) {
    Vector3 right = Quaternion::LookRotation(forward, up) * Vector3::Right();
    Vector3 far = center + forward * range;
    // Half the angle gives half the extent: range 10 and 90 degrees give 10 * tan(45 degrees) =
    // 10, so the far side measures 20. Angles must stay below 180.
    float v = range * std::tan(vViewAngle * Engine::Mathf::Deg2Rad / 2.f);
    float h = range * std::tan(hViewAngle * Engine::Mathf::Deg2Rad / 2.f);
    // The corners go round the edge in order, so the closed line forms a rectangle without
    // crossing itself.
    const Vector3 corners[4] = {far + up * v - right * h, far + up * v + right * h, far - up * v + right * h,
                                far - up * v - right * h};
    DrawPolyLine(corners, true);
    for (const auto& corner : corners) DrawLine(center, corner);
}

void Drawer::ConnectPoints(std::span<const Vector3> first, std::span<const Vector3> second) {
    // The first list sets the count, so the second must hold at least as many points.
    for (size_t i = 0; i < first.size(); ++i) DrawLine(first[i], second[i]);
}

} // namespace NorvixGames::DebugPro
