#include "engine/cameras/VirtualCameraComponent.h"

#include <cmath>

namespace Engine {

float VirtualCameraComponent::DampFraction(float dampTime, float deltaTime) {
    if (deltaTime < 0.f || dampTime <= 0.f) return 1.f;
    // ln(100): the residual after dampTime is 1%.
    constexpr float logResidual = 4.60517019f;
    return 1.f - std::exp(-logResidual * deltaTime / dampTime);
}

} // namespace Engine
