#pragma once
// Conversions between engine math and Bullet. Both use the same component algebra (cross
// product, quaternion product and rotation formulas), so values map one to one; handedness only
// changes how the axes are drawn, not the arithmetic.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::BulletConvert {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation.Normalized()), ToBt(position));
}
inline Quaternion RotationOf(const btTransform& t) {
    btQuaternion q;
    t.getBasis().getRotation(q);
    return FromBt(q);
}

} // namespace Engine::BulletConvert
