#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A box of `Size` (local units) around the collider's centre.
class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size; }
    void SetSize(const Vector3& value);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    Vector3 size = Vector3::One();
};

} // namespace Engine
