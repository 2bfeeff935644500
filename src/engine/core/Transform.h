/*
 * Declares the pose of a scene object, kept as local position, rotation and scale, from which all
 * world values are derived. World getters combine the local values with the parent chain, and
 * world setters convert back to local. A lazily built matrix serves the point and vector
 * conversions, while directions use rotation alone. Any change to a local value has to invalidate
 * that matrix here and in the descendants.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

// World works along the scene axes, Self along the object's own rotated axes.
enum class Space { World, Self };

// Position, rotation and scale of a scene object relative to its parent. The hierarchy itself is
// held by the scene objects; these calls are the usual way to reach it.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Position() const;
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 LossyScale() const;

    // Built from rotation only, so scale, even a negative one, doesn't affect the axis.
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }

    const Matrix4x4& LocalToWorldMatrix() const;
    // Inverted anew on each call, with no cache; for many points, fetch the matrix once and reuse
    // it.
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    // Points take position, rotation and scale; TransformDirection applies rotation only and so
    // keeps length; TransformVector applies rotation and scale but no position. With position (5,
    // 0, 0), scale 2 and no rotation, (1, 0, 0) becomes (7, 0, 0), (1, 0, 0) and (2, 0, 0) in
    // turn.
    Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return WorldToLocalMatrix().MultiplyVector(v); }

    void Translate(const Vector3& offset, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& target, const Vector3& up = Vector3::Up());
    // Aims at where the target is now and doesn't follow it later; the target must not be null.
    void LookAt(const Transform* target, const Vector3& up = Vector3::Up()) { LookAt(target->Position(), up); }

    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    size_t ChildCount() const;
    Transform* GetChild(size_t index) const;
    Transform* Find(const std::string& path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();

private:
    friend class SceneObject;
    // Must follow each write to the local fields, and is needed after a change of parent too,
    // since the cached matrix includes the parent's.
    void Changed();

    Vector3 localPosition = Vector3::Zero();
    Quaternion localRotation = Quaternion::Identity();
    Vector3 localScale = Vector3::One();
    // Meaningful only while worldDirty is false. Both are mutable because const getters refill the
    // cache, so even reads can write and need outside locking if shared between threads.
    mutable Matrix4x4 world;
    // Starts true so that the first read builds the matrix.
    mutable bool worldDirty = true;
};

} // namespace Engine
