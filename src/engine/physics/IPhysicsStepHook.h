#pragma once

namespace Engine {

class Rigidbody;

// Something that takes part in every step of a physics world (joints, vehicle controllers).
// Added with PhysicsWorld::AddStepHook and removed with RemoveStepHook; a hook may remove itself
// (or add others) from inside any of these calls.
class IPhysicsStepHook {
public:
    virtual ~IPhysicsStepHook() = default;
    // After the bodies were placed at their transforms, before the simulation.
    virtual void OnBeforeSimulate(float dt) = 0;
    // After the simulation wrote the bodies back, before contact notices.
    virtual void OnAfterSimulate(float dt) = 0;
    // The body is about to leave the dynamics world (disabled or destroyed): drop what refers to it.
    virtual void OnBodyLeaving(Rigidbody& body) = 0;
    // The body was put back together (its colliders, mass or centre of mass may have changed).
    virtual void OnBodyRebuilt(Rigidbody& body) = 0;
    // The world is going away; no call into it may follow.
    virtual void OnWorldGone() = 0;
};

} // namespace Engine
