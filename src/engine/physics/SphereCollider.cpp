/*
 * Derives both the Bullet sphere and its volume from one scaled radius, so the two agree at any
 * scale.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

namespace Engine {

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

float SphereCollider::WorldRadius(const Vector3& scale) const {
    // A radius of -0.5 at scale (1, 3, 2) gives 1.5.
    return Mathf::Abs(radius) * Mathf::Max(scale.x, Mathf::Max(scale.y, scale.z));
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(WorldRadius(scale));
}

float SphereCollider::Volume(const Vector3& scale) const {
    float r = WorldRadius(scale);
    return 4.f / 3.f * Mathf::PI * r * r * r;
}

} // namespace Engine
