/*
 * Bends limbs towards their targets and blends hands into a pose once per late frame. Rigs and
 * posers enter the shared IKService lists when enabled and leave them when disabled; the service
 * runs the rigs first, then the posers. Each limb is solved in closed form from its two bone
 * lengths.
 */
#include "engine/packages/BipedIK.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Engine {

namespace {

// Runs the rigs after animators and tweens have posed the bones, before the cameras follow.
class IKService : public RuntimeService {
public:
    static IKService& Get() { return Runtime::Current().GetService<IKService>(); }
    int Priority() const override { return 50; }

    // Snapshots, since a solve may enable or disable rigs; kept so that a frame allocates nothing.
    void OnLateFrame() override {
        // Copying into a kept vector reuses its memory, and clear() keeps the capacity. The null
        // checks cover objects that an earlier solve in the same pass destroyed.
        solving = rigs;
        for (auto& rig : solving)
            if (rig) rig->Solve();
        solving.clear();
        posing = posers;
        for (auto& poser : posing)
            if (poser) poser->Apply();
        posing.clear();
    }

    std::vector<Ref<BipedIK>> rigs;
    std::vector<Ref<HandPoser>> posers;

private:
    std::vector<Ref<BipedIK>> solving;
    std::vector<Ref<HandPoser>> posing;
};

template <class T>
void Drop(std::vector<Ref<T>>& list, const T* item) {
    // Also sweeps out references whose object is gone.
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}

// An effector weight in 0..1; one that is not a number counts as 0.
float Weight(float value) { return Mathf::Clamp01(std::isfinite(value) ? value : 0.f); }

// Turns `bone` so that the direction from it to `from` points to `to`.
void Aim(Transform& bone, const Vector3& from, const Vector3& to) {
    const Vector3 origin = bone.Position();
    const Vector3 a = from - origin, b = to - origin;
    // A zero-length direction defines no rotation, so the bone stays as it is.
    if (a.SqrMagnitude() < 1e-12f || b.SqrMagnitude() < 1e-12f) return;
    bone.SetRotation(Quaternion::FromToRotation(a, b) * bone.Rotation());
}

// Searches depth first below `root`, not testing `root` itself. With duplicate names the first
// match in that order wins.
Transform* FindByName(Transform* root, const std::string& name) {
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        Transform* child = root->GetChild(i);
        if (child->Name() == name) return child;
        if (Transform* deeper = FindByName(child, name)) return deeper;
    }
    return nullptr;
}

// Each name is looked up from the pose root, so the two hierarchies may be nested differently. A
// bone without a counterpart keeps its rotation, but its children are still blended.
void BlendChildren(Transform* bone, Transform* poseRoot, float weight) {
    for (size_t i = 0; i < bone->ChildCount(); ++i) {
        Transform* child = bone->GetChild(i);
        if (Transform* pose = FindByName(poseRoot, child->Name()))
            child->SetLocalRotation(Quaternion::Slerp(child->LocalRotation(), pose->LocalRotation(), weight));
        BlendChildren(child, poseRoot, weight);
    }
}

} // namespace

void BipedIK::OnEnable() { IKService::Get().rigs.emplace_back(this); }
void BipedIK::OnDisable() { Drop(IKService::Get().rigs, this); }

void BipedIK::Solve() {
    for (auto& limb : limbs) SolveLimb(limb);
}

void BipedIK::SolveLimb(IKLimb& limb) {
    if (!limb.upper || !limb.lower || !limb.end || !limb.target) return;
    Transform& upper = *limb.upper;
    Transform& lower = *limb.lower;
    Transform& end = *limb.end;
    const Vector3 a = upper.Position();
    const Vector3 b = lower.Position();
    const Vector3 c = end.Position();
    // The goal slides from the current end position to the target: from x = 1 to x = 3, weight
    // 0.25 gives 1.5.
    const Vector3 goal = Vector3::Lerp(c, limb.target->Position(), Weight(limb.positionWeight));
    if (!goal.IsFinite()) return;

    const float l1 = Vector3::Distance(a, b), l2 = Vector3::Distance(b, c);
    const Vector3 toGoal = goal - a;
    const float reach = toGoal.Magnitude();
    if (l1 < 1e-6f || l2 < 1e-6f || reach < 1e-6f) return;
    const Vector3 n = toGoal / reach;
    // Limits the distance to what the bones can span: lengths 0.3 and 0.25 reach 0.55 at most, so
    // a goal at 0.7 straightens the limb. The small margin keeps d above zero for equal bones, as
    // it is a divisor below.
    const float d = std::clamp(reach, std::abs(l1 - l2) + 1e-5f, l1 + l2);

    // The bend plane: the hint (in the upper bone's parent space), else the current elbow.
    Vector3 hint = limb.bendHint;
    if (Transform* parent = upper.Parent()) hint = parent->TransformDirection(hint);
    Vector3 side = Vector3::ProjectOnPlane(hint, n);
    if (side.SqrMagnitude() < 1e-10f) side = Vector3::ProjectOnPlane(b - a, n);
    // Reached when the limb is straight along n as well. The axis is chosen not to be nearly
    // parallel to n, which would project to almost nothing.
    if (side.SqrMagnitude() < 1e-10f) side = Vector3::ProjectOnPlane(Mathf::Abs(n.y) < 0.9f ? Vector3::Up() : Vector3::Right(), n);
    side = side.Normalized();

    // The law of cosines gives the angle at the upper joint. Bones of length 1 with d = 1.6 give
    // 2.56 / 3.2 = 0.8 and a sine of 0.6: the joint lies 0.8 along n and 0.6 to the side.
    const float cosA = std::clamp((l1 * l1 + d * d - l2 * l2) / (2.f * l1 * d), -1.f, 1.f);
    const float sinA = std::sqrt(std::max(0.f, 1.f - cosA * cosA));
    const Vector3 joint = a + n * (l1 * cosA) + side * (l1 * sinA);
    const Vector3 reached = a + n * d;

    // Turning the upper bone moves the two below it, so positions are read anew for each step and
    // the order cannot be swapped. The end's rotation comes last, as both turns carry it along.
    Aim(upper, lower.Position(), joint);
    Aim(lower, end.Position(), reached);
    const float rotationWeight = Weight(limb.rotationWeight);
    if (rotationWeight > 0.f) end.SetRotation(Quaternion::Slerp(end.Rotation(), limb.target->Rotation(), rotationWeight));
}

void HandPoser::OnEnable() { IKService::Get().posers.emplace_back(this); }
void HandPoser::OnDisable() { Drop(IKService::Get().posers, this); }

void HandPoser::SetWeight(float value) {
    // A value that is not finite is ignored and the previous weight stays.
    if (std::isfinite(value)) weight = Mathf::Clamp01(value);
}

void HandPoser::Apply() {
    if (poseRoot && weight > 0.f) BlendChildren(GetTransform(), poseRoot.Get(), weight);
}

} // namespace Engine
