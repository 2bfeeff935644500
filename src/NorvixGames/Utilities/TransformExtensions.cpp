/*
 * Helpers over a transform's children, scale and rotation.
 */
#include "NorvixGames/Utilities/TransformExtensions.h"

#include "engine/core/SceneObject.h"

namespace NorvixGames::Utilities {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

TransformChildren TransformExtensions::Children(Transform* transform) { return TransformChildren(transform); }

void TransformExtensions::DestroyChildren(Transform* transform, float delay) {
    // The walk goes by index and rereads the child count, so it relies on Destroy being deferred:
    // a child removed at once would make the walk skip the next.
    for (Transform* child : Children(transform)) Engine::Object::Destroy(child->GetSceneObject(), delay);
}

void TransformExtensions::SetGlobalScale(Transform* transform, const Vector3& globalScale) {
    // With a local scale of one, the world scale read next is that of the parents alone. If it is
    // 2 and 6 is wanted, the local scale becomes 3.
    transform->SetLocalScale(Vector3::One());
    Vector3 world = transform->LossyScale();
    transform->SetLocalScale({globalScale.x / world.x, globalScale.y / world.y, globalScale.z / world.z});
}

Quaternion TransformExtensions::InverseTransformRotation(const Transform* transform, const Quaternion& rotation) {
    // The inverse goes on the left, so the transform's rotation times the result gives back the
    // input.
    return Quaternion::Inverse(transform->Rotation()) * rotation;
}

Vector3 TransformExtensions::InverseTransformRotation(const Transform* transform, const Vector3& eulerAngles) {
    return InverseTransformRotation(transform, Quaternion::Euler(eulerAngles)).EulerAngles();
}

} // namespace NorvixGames::Utilities
