/*
 * Builds tweens: each factory picks a core type, gives it a getter and a setter, and returns a
 * handle. Make registers the core with the service before those are filled in, which works because
 * cores are advanced in the late frame and not on creation. Start values are read when the tween
 * begins to play, after any delay, so a tween created now continues from wherever the property is
 * by then.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenService.h"

namespace Engine {

namespace {

// Copies the service's default ease and binds the tween to `target`, so that it dies with that
// object; null leaves it unbound.
template <class Core>
std::shared_ptr<Core> Make(float duration, const Object* target) {
    auto core = std::make_shared<Core>();
    auto& service = TweenService::Get();
    core->ease = service.DefaultEase();
    // A negative duration becomes 0, and such a tween jumps to its end on its first update.
    core->duration = duration > 0.f ? duration : 0.f;
    core->SetTarget(target);
    service.Add(core);
    return core;
}

// The target serves lifetime and Kill by object alone; values pass through the getter and setter.
template <class V>
Tween MakeValue(std::function<V()> getter, std::function<void(V)> setter, V end, float duration,
                const Object* target) {
    auto core = Make<Detail::ValueTweenCore<V>>(duration, target);
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->end = end;
    return Tween(core);
}

// Getter and setter of one transform property, through a weak handle.
template <class V, V (Transform::*Get)() const, void (Transform::*Set)(const V&)>
Tween TransformTween(Transform* transform, V end, float duration) {
    // The closures check the transform themselves even though the tween is bound to it: SetTarget
    // can bind the tween to another object, and a completing Kill applies the end value without
    // looking at the target.
    Ref<Transform> ref(transform);
    return MakeValue<V>([ref]() -> V { return ref ? (ref.Get()->*Get)() : V{}; },
                        [ref](V v) {
                            if (auto* t = ref.Get()) (t->*Set)(v);
                        },
                        end, duration, transform);
}

// Interpolates the three angles as plain numbers, so whole turns survive. From 0 to 720 about one
// axis turns twice and passes 360 at half progress, where a quaternion would see equal start and
// end rotations.
Tween EulerTween(Transform* transform, Vector3 end, float duration, bool local) {
    Ref<Transform> ref(transform);
    return MakeValue<Vector3>(
        [ref, local]() -> Vector3 {
            if (!ref) return {};
            return local ? ref->LocalEulerAngles() : ref->EulerAngles();
        },
        [ref, local](Vector3 v) {
            if (auto* t = ref.Get()) local ? t->SetLocalEulerAngles(v) : t->SetEulerAngles(v);
        },
        end, duration, transform);
}

// `local` selects the space for both reading and writing; `end` must be given in that same space,
// since the core blends the two positions directly.
Tween JumpTween(Transform* transform, Vector3 end, float power, int jumps, float duration, bool local) {
    Ref<Transform> ref(transform);
    auto core = Make<Detail::JumpTweenCore>(duration, transform);
    core->getter = [ref, local]() -> Vector3 {
        if (!ref) return {};
        return local ? ref->LocalPosition() : ref->Position();
    };
    core->setter = [ref, local](Vector3 v) {
        if (auto* t = ref.Get()) local ? t->SetLocalPosition(v) : t->SetPosition(v);
    };
    core->end = end;
    core->power = power;
    core->jumps = jumps;
    return Tween(core);
}

// Punches the local Euler angles or the local scale, depending on `rotation`. There is no end
// value: `punch` is an offset from the value read at the start, and the tween finishes on that
// value again.
Tween PunchTween(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity, bool rotation) {
    Ref<Transform> ref(transform);
    auto core = Make<Detail::PunchTweenCore>(duration, transform);
    core->getter = [ref, rotation]() -> Vector3 {
        if (!ref) return {};
        return rotation ? ref->LocalEulerAngles() : ref->LocalScale();
    };
    core->setter = [ref, rotation](Vector3 v) {
        if (auto* t = ref.Get()) rotation ? t->SetLocalEulerAngles(v) : t->SetLocalScale(v);
    };
    core->punch = punch;
    core->vibrato = vibrato;
    core->elasticity = elasticity;
    return Tween(core);
}

} // namespace

Tween Tweens::Move(Transform* transform, Vector3 end, float duration) {
    return TransformTween<Vector3, &Transform::Position, &Transform::SetPosition>(transform, end, duration);
}

Tween Tweens::LocalMove(Transform* transform, Vector3 end, float duration) {
    return TransformTween<Vector3, &Transform::LocalPosition, &Transform::SetLocalPosition>(transform, end, duration);
}

Tween Tweens::Rotate(Transform* transform, Quaternion end, float duration) {
    return TransformTween<Quaternion, &Transform::Rotation, &Transform::SetRotation>(transform, end, duration);
}

Tween Tweens::LocalRotate(Transform* transform, Quaternion end, float duration) {
    return TransformTween<Quaternion, &Transform::LocalRotation, &Transform::SetLocalRotation>(transform, end,
                                                                                               duration);
}

Tween Tweens::Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360) return EulerTween(transform, endEuler, duration, false);
    // The Euler angles become one orientation, so extra turns are lost: 450 degrees ends like 90.
    return Rotate(transform, Quaternion::Euler(endEuler), duration);
}

Tween Tweens::LocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    // Mirrors Rotate in the parent's space, with the same choice between numbers and orientation.
    if (mode == RotateMode::FastBeyond360) return EulerTween(transform, endEuler, duration, true);
    return LocalRotate(transform, Quaternion::Euler(endEuler), duration);
}

Tween Tweens::Scale(Transform* transform, Vector3 end, float duration) {
    return TransformTween<Vector3, &Transform::LocalScale, &Transform::SetLocalScale>(transform, end, duration);
}

Tween Tweens::Scale(Transform* transform, float end, float duration) {
    // The same end value on the three axes; a non-uniform start scale becomes uniform along the
    // way.
    return Scale(transform, Vector3(end, end, end), duration);
}

Tween Tweens::Jump(Transform* transform, Vector3 end, float power, int jumps, float duration) {
    return JumpTween(transform, end, power, jumps, duration, false);
}

Tween Tweens::LocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration) {
    return JumpTween(transform, end, power, jumps, duration, true);
}

Tween Tweens::PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchTween(transform, punch, duration, vibrato, elasticity, true);
}

Tween Tweens::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchTween(transform, punch, duration, vibrato, elasticity, false);
}

// The To family has no target, so Kill by object does not find these tweens and they run on when
// the objects they touch are gone. Whatever the getter and setter capture must outlive the tween,
// or SetTarget must bind it to an object that ends with them.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return MakeValue<float>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration) {
    return MakeValue<Vector3>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return MakeValue<Color>(std::move(getter), std::move(setter), end, duration, nullptr);
}

// Starts with length 0 and grows as tweens are placed. It is registered at once and refuses
// additions after its first update, so fill it before then; one left empty completes on that
// update.
Sequence Tweens::CreateSequence() {
    auto core = Make<Detail::SequenceCore>(0.f, nullptr);
    // Replaces the default ease, which would otherwise bend the whole timeline on top of the
    // easing of the tweens inside.
    core->ease = Ease::Linear;
    return Sequence(core);
}

int Tweens::Kill(const Object* target, bool complete) { return TweenService::Get().KillTweensOf(target, complete); }

int Tweens::KillAll(bool complete) { return TweenService::Get().KillAll(complete); }

Ease Tweens::DefaultEase() { return TweenService::Get().DefaultEase(); }

// Affects tweens made from now on; existing ones hold their own copy, and sequences stay linear.
void Tweens::SetDefaultEase(Ease ease) { TweenService::Get().SetDefaultEase(ease); }

} // namespace Engine
