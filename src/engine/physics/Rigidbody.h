#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btRigidBody;
class btCompoundShape;

namespace Engine {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,          // newtons, spread over the next step (mass matters)
    Acceleration,   // metres per second squared over the next step (mass ignored)
    Impulse,        // newton-seconds, at once (mass matters)
    VelocityChange, // metres per second, at once (mass ignored)
};

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A body moved by the physics world. Its colliders are the enabled colliders on its object and on
// children that have no nearer body. A dynamic body writes its pose to the transform after every
// physics step; a kinematic one follows its transform (or MovePosition / MoveRotation) and pushes
// dynamic bodies out of its way. Angular velocities are radians per second.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float Mass() const { return mass; }
    // Clamped to at least 1e-7.
    void SetMass(float value);
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    RigidbodyInterpolation Interpolation() const { return interpolation; }
    void SetInterpolation(RigidbodyInterpolation value) { interpolation = value; }
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& value);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& value);

    // Local to the body's transform; by default the volume-weighted centre of its colliders.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(const Vector3& value);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;

    // The body's pose in the physics world. Setting it moves body and transform at once.
    Vector3 Position() const;
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);
    // Moves the body to the pose during the next physics step; a kinematic body sweeps there and
    // pushes what is in the way.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The Bullet body for joints and wheels; null until the component was first enabled. It keeps
    // its identity for the component's whole life, and is in the dynamics world while enabled.
    btRigidBody* BulletBody() const { return body.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class Joint;
    friend class WheelRig;

    Vector3 CurrentCenterOfMass() const { return customCenterOfMass ? centerOfMass : autoCenterOfMass; }
    bool Simulated() const;

    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vector3 centerOfMass;
    bool customCenterOfMass = false;
    Vector3 velocity;        // kept while there is no Bullet body
    Vector3 angularVelocity;

    // Physics world bookkeeping, kept by PhysicsWorld; never copied.
    PhysicsWorld* world = nullptr;
    int registryIndex = -1;
    int depth = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> members;
    bool queued = false;
    bool inDynamicsWorld = false;
    Vector3 autoCenterOfMass;
    Vector3 unitInertia = Vector3::One(); // inertia per unit of mass
    Vector3 writtenPosition;              // the transform pose last written or read by the world
    Quaternion writtenRotation;
    bool hasMovePosition = false, hasMoveRotation = false, writeMove = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    Vector3 angularAcceleration;          // ForceMode::Acceleration torques until the next step
    Vector3 previousPosition, currentPosition; // interpolation ends
    Quaternion previousRotation, currentRotation;
    Vector3 stepStartVelocity;
    bool activeBeforeStep = false;
    float dampingStep = -1.f, dampingDrag = -1.f, dampingAngularDrag = -1.f;
};

} // namespace Engine
