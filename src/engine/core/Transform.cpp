/*
 * Converts between local and world poses and caches the world matrix. Setters store only local
 * values, turning world input into the parent's space first, and then call Changed to mark the
 * cache of this transform and its descendants stale. LocalToWorldMatrix rebuilds on demand,
 * climbing through stale parents. Hierarchy calls are passed to the owning SceneObject, so apart
 * from Parent they need an attached transform.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace Engine {

// The cached matrix is left out, so the copy starts stale and computes its own under whatever
// parent it gets.
Transform::Transform(const Transform& other)
    : Component(other), localPosition(other.localPosition), localRotation(other.localRotation),
      localScale(other.localScale) {}

void Transform::Changed() {
    // A clean transform has clean parents, so a dirty one already has dirty children.
    if (worldDirty) return;
    worldDirty = true;
    if (auto* object = GetSceneObject())
        for (size_t i = 0; i < object->ChildCount(); ++i) object->Child(i)->GetTransform()->Changed();
}

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition = value;
    Changed();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    localRotation = value;
    Changed();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale = value;
    Changed();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition = position;
    localRotation = rotation;
    Changed();
}

// Rebuilding asks the parent first, so all ancestors are clean once this one is; the early return
// in Changed depends on that. With unrotated, unscaled parents, a parent at x = 10 and a local x
// of 1 give a world x of 11. The reference points at the cache, so a later rebuild changes what it
// shows.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (worldDirty) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
        Transform* parent = Parent();
        world = parent ? parent->LocalToWorldMatrix() * local : local;
        worldDirty = false;
    }
    return world;
}

// Needs only the parent's matrix, so this transform's own cache may stay stale.
Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix().MultiplyPoint3x4(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& value) {
    Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(value) : value;
    Changed();
}

Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    Transform* parent = Parent();
    // Solves parent * local = value for local. With a parent turned 90 degrees about Y and a
    // wanted 120 about Y, the local turn is 30.
    localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * value : value;
    Changed();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    Transform* parent = Parent();
    if (parent) {
        localPosition = parent->InverseTransformPoint(position);
        localRotation = Quaternion::Inverse(parent->Rotation()) * rotation;
    } else {
        localPosition = position;
        localRotation = rotation;
    }
    Changed();
}

// Multiplies scales along the chain without regard to rotation, so it can't express the skew that
// a rotated child gets under a non-uniformly scaled parent.
Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

void Transform::Translate(const Vector3& offset, Space space) {
    // A Self offset is turned by the rotation but not scaled, so its length is in world units.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    // Order matters: multiplying on the right turns about the object's own axes, on the left about
    // the world axes.
    if (space == Space::Self) SetLocalRotation(localRotation * q);
    else SetRotation(q * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation * Quaternion::AngleAxis(angle, axis));
    else SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Both arguments are computed from the old pose before either is stored. A half turn about Y
    // around the origin takes (1, 0, 0) to (-1, 0, 0) and turns the object with it.
    SetPositionAndRotation(point + q * (Position() - point), q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 forward = target - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, up));
}

Transform* Transform::Parent() const {
    auto* object = GetSceneObject();
    return object && object->Parent() ? object->Parent()->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GetSceneObject()->SetParent(parent ? parent->GetSceneObject() : nullptr, worldPositionStays);
}

Transform* Transform::Root() const { return GetSceneObject()->Root()->GetTransform(); }

size_t Transform::ChildCount() const { return GetSceneObject()->ChildCount(); }

Transform* Transform::GetChild(size_t index) const { return GetSceneObject()->Child(index)->GetTransform(); }

Transform* Transform::Find(const std::string& path) const {
    auto* found = GetSceneObject()->FindChild(path);
    return found ? found->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const { return GetSceneObject()->SiblingIndex(); }

void Transform::SetSiblingIndex(int index) { GetSceneObject()->SetSiblingIndex(index); }

// 1 << 30 lies beyond any realistic child count; this relies on SetSiblingIndex to bring it down
// to the last place.
void Transform::SetAsLastSibling() { GetSceneObject()->SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    return ancestor && GetSceneObject()->IsChildOf(ancestor->GetSceneObject());
}

// Takes child 0 each time because the list shrinks as children leave; a rising index would skip
// every second one. World poses are kept.
void Transform::DetachChildren() {
    auto* object = GetSceneObject();
    while (object->ChildCount() > 0) object->Child(0)->SetParent(nullptr, true);
}

} // namespace Engine
