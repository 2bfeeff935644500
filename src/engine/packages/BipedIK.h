#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Engine {

// One limb of the rig: three bones (shoulder or hip, elbow or knee, hand or foot) and the effector
// whose target the end bone reaches for.
struct IKLimb {
    Ref<Transform> upper;
    Ref<Transform> lower;
    Ref<Transform> end;
    // The effector's target; none leaves the limb as animated.
    Ref<Transform> target;
    float positionWeight = 1.f;
    float rotationWeight = 1.f;
    // The side the middle joint bends toward, in the upper bone's parent space (elbows back,
    // knees forward); a zero hint keeps the plane the limb bends in now.
    Vector3 bendHint{0.f, 0.f, 1.f};
};

// A biped with hand and foot effectors. Each limb is an analytic two-bone chain; the rig solves
// after animation and tweens and before cameras and rendering.
class BipedIK : public Behaviour {
public:
    enum class Effector { LeftHand = 0, RightHand = 1, LeftFoot = 2, RightFoot = 3 };

    IKLimb& Limb(Effector which) { return limbs[static_cast<size_t>(which)]; }
    const IKLimb& Limb(Effector which) const { return limbs[static_cast<size_t>(which)]; }

    void Solve();
    // Bends upper and lower so the end bone reaches for the target; an unreachable target
    // stretches the limb fully toward it.
    static void SolveLimb(IKLimb& limb);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<IKLimb, 4> limbs;
};

// Blends the finger bones under this object toward the matching children (by name, at any depth)
// of a pose root, by a weight.
class HandPoser : public Behaviour {
public:
    Transform* PoseRoot() const { return poseRoot.Get(); }
    void SetPoseRoot(Transform* value) { poseRoot = value; }
    float Weight() const { return weight; }
    // Clamped to 0..1; a value that is not a number is ignored.
    void SetWeight(float value);

    void Apply();

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Transform> poseRoot;
    float weight = 1.f;
};

} // namespace Engine
