#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

// One point of a contact, seen from the side that receives the notice.
struct ContactPoint {
    Vector3 point;
    // Points from the other collider toward this one.
    Vector3 normal;
    // Negative while the shapes overlap.
    float separation = 0.f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// A contact between two colliders as handed to OnCollisionEnter / OnCollisionExit. Everything is
// seen from the receiving side: `collider` is the other collider.
struct Collision {
    Ref<Collider> collider;
    // The other collider's body, if it has one.
    Ref<Rigidbody> rigidbody;
    // The other body's transform, or the other collider's when it has no body.
    Ref<Transform> transform;
    // The other side's velocity minus this side's, just before the step that made the contact.
    Vector3 relativeVelocity;
    // Total impulse the contact applied to this side in that step (zero on exit).
    Vector3 impulse;
    // Empty on exit.
    std::vector<ContactPoint> contacts;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

} // namespace Engine
