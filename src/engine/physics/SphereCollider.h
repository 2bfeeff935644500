#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A sphere of `Radius` around the collider's centre; it scales with the largest axis.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    float WorldRadius(const Vector3& scale) const;
    float radius = 0.5f;
};

} // namespace Engine
