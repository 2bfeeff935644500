#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A capsule around the collider's centre: `Height` end to end (caps included) along the local
// axis `Direction` (0 = X, 1 = Y, 2 = Z), `Radius` across.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    int Direction() const { return direction; }
    // Values outside 0..2 are refused.
    void SetDirection(int value);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    void WorldSize(const Vector3& scale, float& r, float& h) const;
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;
};

} // namespace Engine
