/*
 * Turns a radius, an end-to-end height and an axis into a Bullet capsule and its volume. Both come
 * from the dimensions WorldSize works out, so the shape and its share of a body's mass agree.
 */
#include "engine/physics/CapsuleCollider.h"

#include <stdexcept>

#include <btBulletCollisionCommon.h>

namespace Engine {

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    if (value < 0 || value > 2) throw std::invalid_argument("Capsule direction must be 0, 1 or 2.");
    direction = value;
    ShapeChanged();
}

// The wider of the two cross axes scales the radius, and the height never drops below the two
// caps: radius 0.5, height 2, direction 1 at scale (3, 1, 1) gives r 1.5 and h 3, a sphere.
void CapsuleCollider::WorldSize(const Vector3& scale, float& r, float& h) const {
    float across = 0.f;
    for (int axis = 0; axis < 3; ++axis)
        if (axis != direction) across = Mathf::Max(across, scale[axis]);
    r = Mathf::Abs(radius) * across;
    h = Mathf::Max(Mathf::Abs(height) * scale[direction], 2.f * r);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    float r, h;
    WorldSize(scale, r, h);
    // Bullet measures a capsule between its cap centres, so both caps come off.
    float straight = h - 2.f * r;
    switch (direction) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, straight);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, straight);
    default: return std::make_unique<btCapsuleShape>(r, straight);
    }
}

float CapsuleCollider::Volume(const Vector3& scale) const {
    float r, h;
    WorldSize(scale, r, h);
    return Mathf::PI * r * r * (h - 2.f * r) + 4.f / 3.f * Mathf::PI * r * r * r;
}

} // namespace Engine
