/*
 * Computes the vertices of circles, arcs and rectangles by rotating unit axes with a look
 * rotation, then scaling them and offsetting them from the centre. No state is kept between calls,
 * and each call returns a new vector.
 */
#include "NorvixGames/DebugPro/ShapePointCreator.h"

#include "engine/math/Quaternion.h"

namespace NorvixGames::DebugPro {

using Engine::Quaternion;
using Engine::Vector3;

std::vector<Vector3> ShapePointCreator::GetCirclePoints(const Vector3& center, const Vector3& normal, float radius,
                                                        int sample) {
    std::vector<Vector3> points;
    // A zero or negative count gives an empty list and never reaches the division below.
    if (sample <= 0) return points;
    points.reserve(static_cast<size_t>(sample));
    // Each point turns the start frame about its own forward axis (the normal).
    Quaternion start = Quaternion::LookRotation(normal);
    // Dividing by sample leaves out the closing point: 4 samples give 0, 90, 180 and 270 degrees,
    // with no repeat at 360.
    float step = 360.f / static_cast<float>(sample);
    for (int i = 0; i < sample; ++i) {
        Quaternion frame = start * Quaternion::AngleAxis(step * static_cast<float>(i), Vector3::Forward());
        points.push_back(center + radius * (frame * Vector3::Left()));
    }
    return points;
}

std::vector<Vector3> ShapePointCreator::GetArcPoints(const Vector3& center, const Vector3& direction,
                                                     const Vector3& normal, float radius, float angle, int sample) {
    std::vector<Vector3> points;
    if (sample <= 0) return points;
    points.reserve(static_cast<size_t>(sample));
    // Each point turns the look frame about its own up axis, from -angle/2 in equal steps.
    Quaternion start = Quaternion::LookRotation(direction, normal);
    // Dividing by sample - 1 includes both ends: angle 90 with 3 samples gives step 45 and turns
    // of -45, 0 and 45. A single sample takes step 0 and lands on -angle/2, not on direction.
    float step = sample > 1 ? angle / static_cast<float>(sample - 1) : 0.f;
    for (int i = 0; i < sample; ++i) {
        float turn = -angle / 2.f + step * static_cast<float>(i);
        Quaternion frame = start * Quaternion::AngleAxis(turn, Vector3::Up());
        points.push_back(center + radius * (frame * Vector3::Forward()));
    }
    return points;
}

std::vector<Vector3> ShapePointCreator::GetRectanglePoints(const Vector3& center, const Vector3& direction,
                                                           const Vector3& normal, float width, float height) {
    Quaternion frame = Quaternion::LookRotation(direction, normal);
    // Half extents: width 4 and height 2 put the corners 2 to each side and 1 ahead or behind.
    Vector3 forward = frame * Vector3::Forward() * (height / 2.f);
    Vector3 right = frame * Vector3::Right() * (width / 2.f);
    return {center + forward - right, center + forward + right, center - forward + right, center - forward - right};
}

} // namespace NorvixGames::DebugPro
