#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/IPhysicsStepHook.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;
struct btJointFeedback;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// Base of the joints: ties the Rigidbody on the joint's object to a connected body, or to the
// world when there is none. The joint acts while it is enabled and both bodies are in the physics
// world; it is taken out of the world before either body leaves it, and a joint whose connected
// body was destroyed holds nothing. The pose of the two bodies at the first physics step (and
// again after the connected body, anchor or axis change) is the joint's rest pose. A joint whose
// force passes `BreakForce` (newtons) or whose torque passes `BreakTorque` (newton metres) in a
// step breaks: it lets go at once, the behaviours on its object that implement
// IJointBreakHandler are told, and the joint is destroyed at the end of the frame.
class Joint : public Behaviour, private IPhysicsStepHook {
public:
    Joint();
    Joint(const Joint& other);
    ~Joint() override;

    Rigidbody* ConnectedBody() const;
    void SetConnectedBody(Rigidbody* value);
    // Local to the joint's object.
    Vector3 Anchor() const { return anchor; }
    void SetAnchor(const Vector3& value);
    Vector3 Axis() const { return axis; }
    void SetAxis(const Vector3& value);
    float BreakForce() const { return breakForce; }
    void SetBreakForce(float value) { breakForce = value; }
    float BreakTorque() const { return breakTorque; }
    void SetBreakTorque(float value) { breakTorque = value; }

    // What the joint applied to its own body in the last physics step (world space); the torque
    // leaves out the turn that the force gives about the body's centre.
    Vector3 CurrentForce() const { return currentForce; }
    Vector3 CurrentTorque() const { return currentTorque; }
    // Whether the joint holds its bodies now (false before the first step and after a break).
    bool IsConnected() const { return constraint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The Bullet constraint between the two bodies; the frames are in each body's centre-of-mass
    // space and coincide at the rest pose. Bullet's hinge axis is the frames' Z axis.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                                const btTransform& frameB) = 0;
    // Every physics step before the simulation, while connected.
    virtual void BeforeSimulate(btTypedConstraint& constraint, float dt) {}
    btTypedConstraint* Constraint() const { return constraint.get(); }
    Rigidbody* OwnBody() const;
    // Drops the constraint; it is made again at the next step with a new rest pose.
    void ResetRestPose();

private:
    void OnBeforeSimulate(float dt) override;
    void OnAfterSimulate(float dt) override;
    void OnBodyLeaving(Rigidbody& body) override;
    void OnBodyRebuilt(Rigidbody& body) override;
    void OnWorldGone() override;
    void Connect();
    void Disconnect();
    void Break(float force);

    Ref<Rigidbody> connectedBody;
    bool connectsToBody = false; // a destroyed connected body leaves the joint holding nothing
    Vector3 anchor;
    Vector3 axis = Vector3::Right();
    float breakForce = Mathf::Infinity;
    float breakTorque = Mathf::Infinity;

    // Physics world bookkeeping; never copied.
    PhysicsWorld* world = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    std::unique_ptr<btJointFeedback> feedback;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
    bool hasRestPose = false;
    Vector3 restPosition;       // own object in the connected object's frame (or the world's)
    Quaternion restRotation;
    Vector3 pivotInA;           // the anchor in the own body's centre-of-mass frame
    Vector3 kinematicPosition;  // where a kinematic partner was at the last step
    Quaternion kinematicRotation;
    bool broken = false;
    Vector3 currentForce, currentTorque;
};

} // namespace Engine
