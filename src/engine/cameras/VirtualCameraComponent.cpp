/*
 * Supplies the exponential damping that the follow and aim components share.
 */
#include "engine/cameras/VirtualCameraComponent.h"

#include <cmath>

namespace Engine {

float VirtualCameraComponent::DampFraction(float dampTime, float deltaTime) {
    if (deltaTime < 0.f || dampTime <= 0.f) return 1.f;
    // ln(100): the residual after dampTime is 1%.
    constexpr float logResidual = 4.60517019f;
    // Independent of the step size: with a dampTime of 1, a step of 0.5 covers 90%, and two of
    // them leave 0.1 * 0.1 = 1%, as one step of 1 does.
    return 1.f - std::exp(-logResidual * deltaTime / dampTime);
}

Vector3 VirtualCameraComponent::DampTowards(const Vector3& current, const Vector3& desired, const Quaternion& axes,
                                            const Vector3& damping, float deltaTime) {
    // The lag is taken into the given frame, so that each axis can be scaled by its own damping,
    // and turned back afterwards.
    Vector3 lag = Quaternion::Inverse(axes) * (desired - current);
    lag.x *= DampFraction(damping.x, deltaTime);
    lag.y *= DampFraction(damping.y, deltaTime);
    lag.z *= DampFraction(damping.z, deltaTime);
    return current + axes * lag;
}

} // namespace Engine
