/*
 * Builds a Bullet box from the local size at world scale and reports its volume; a size change
 * goes through ShapeChanged so the world's copy is refreshed.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConvert.h"

namespace Engine {

void BoxCollider::SetSize(const Vector3& value) {
    size = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    // btBoxShape takes half extents: size (2, -4, 1) at scale 1 gives (1, 2, 0.5), the sign
    // dropped.
    Vector3 half = Vector3::Scale(Vector3(Mathf::Abs(size.x), Mathf::Abs(size.y), Mathf::Abs(size.z)), scale) * 0.5f;
    auto box = std::make_unique<btBoxShape>(BulletConvert::ToBt(half));
    // The margin lies inside the box; thin boxes need a thinner one.
    float smallest = Mathf::Min(half.x, Mathf::Min(half.y, half.z));
    box->setMargin(Mathf::Min(box->getMargin(), smallest));
    return box;
}

float BoxCollider::Volume(const Vector3& scale) const {
    Vector3 s = Vector3::Scale(size, scale);
    return Mathf::Abs(s.x * s.y * s.z);
}

} // namespace Engine
