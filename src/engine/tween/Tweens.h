#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Object;
class Transform;

// Makes tweens on the current runtime. Each starts playing at once with the default ease and
// takes its start value when it starts (after its delay). Transform tweens are bound to their
// transform and die with it.
class Tweens {
public:
    static Tween Move(Transform* transform, Vector3 end, float duration);
    static Tween LocalMove(Transform* transform, Vector3 end, float duration);
    static Tween Rotate(Transform* transform, Quaternion end, float duration);
    static Tween LocalRotate(Transform* transform, Quaternion end, float duration);
    // To Euler angles in degrees.
    static Tween Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* transform, Vector3 endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    // The local scale.
    static Tween Scale(Transform* transform, Vector3 end, float duration);
    static Tween Scale(Transform* transform, float end, float duration);
    // To `end` in `jumps` hops rising `power` above the straight path (negative: below).
    static Tween Jump(Transform* transform, Vector3 end, float power, int jumps, float duration);
    static Tween LocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration);
    // Shakes the local Euler angles (degrees) or the local scale by `punch` and back to the start.
    static Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);
    static Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);

    // Any value, read once at the start and written through the setter every update.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

    // An empty sequence (linear ease) to fill before it first updates.
    static Sequence CreateSequence();

    // Kills the tweens bound to `target`; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);

    // Ease of new tweens (OutQuad unless changed), for the current runtime.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);
};

} // namespace Engine
