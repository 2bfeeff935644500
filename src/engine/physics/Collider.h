#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btCollisionShape;
class btCollisionObject;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// Base of the collider components. While enabled on an active object a collider is part of the
// physics world: inside the nearest enabled Rigidbody on its object or a parent (the colliders of
// one body form a compound), or on its own as a static collider. A trigger never pushes; it
// reports overlaps with OnTriggerEnter / OnTriggerExit. The collider's layer is its object's.
class Collider : public Behaviour {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    // Offset of the shape in the object's local space.
    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value);
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    // The enabled Rigidbody this collider belongs to, or null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    // World-space box around the shape as the physics world holds it; empty while the collider
    // is not in the world.
    Engine::Bounds Bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape at the given (positive) world scale, or null when there is nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // Volume at the given scale; a body's mass is shared between its colliders by volume.
    virtual float Volume(const Vector3& scale) const = 0;
    // Derived setters call this when the shape's dimensions change.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    enum class Placement : uint8_t { None, Own, Compound };

    Vector3 center;
    bool isTrigger = false;

    // Physics world bookkeeping, kept by PhysicsWorld; never copied.
    PhysicsWorld* world = nullptr;
    int slot = -1;
    int registryIndex = -1;
    std::unique_ptr<btCollisionShape> shape;
    Vector3 shapeScale;
    bool shapeDirty = true;
    std::unique_ptr<btCollisionObject> object; // own collision object (static or trigger)
    Rigidbody* body = nullptr;                 // owning compound, or the body a trigger follows
    Placement placement = Placement::None;
    bool queued = false;
    int layer = 0;
    uint64_t ancestry = 0;
    Matrix4x4 pose;                            // world matrix last synced (own placement)
    Vector3 childPosition;                     // pose in the body's frame (compound placement)
    Quaternion childRotation;
};

} // namespace Engine
