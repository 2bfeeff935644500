/*
 * Interface through which a module changes the shake intensity in place.
 */
#pragma once

namespace NorvixGames::Cameras {

class IFreeCameraShakeModifier {
public:
    virtual ~IFreeCameraShakeModifier() = default;
    virtual void ModifyShake(float& shakeIntensity) = 0;
};

} // namespace NorvixGames::Cameras
