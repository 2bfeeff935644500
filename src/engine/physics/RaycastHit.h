#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray query found.
struct RaycastHit {
    Vector3 point;
    // Surface normal at the hit, unit length, facing the ray's origin side.
    Vector3 normal;
    float distance = 0.f;
    Ref<Engine::Collider> collider;
    Ref<Engine::Rigidbody> rigidbody;
    // The hit body's transform, or the collider's when it has no body.
    Ref<Engine::Transform> transform;
};

} // namespace Engine
