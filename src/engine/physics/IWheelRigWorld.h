#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"

namespace Engine {

class Rigidbody;
struct RaycastHit;

// What a wheel rig needs of the world it runs in: the layers its body collides with and rays for
// its wheels. The physics world provides it, so that rigs do not depend on the world itself.
class IWheelRigWorld {
public:
    virtual ~IWheelRigWorld() = default;
    // Layers that collide with `layer`, as a bit mask.
    virtual uint32_t WheelCollisionMask(int layer) const = 0;
    // The nearest non-trigger collider on `layerMask` along the ray, blind to the colliders of `ignore`.
    virtual bool WheelRaycast(const Vector3& origin, const Vector3& direction, float length, int layerMask,
                              const Rigidbody* ignore, RaycastHit& hit) = 0;
};

} // namespace Engine
