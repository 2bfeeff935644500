#pragma once
#include <string>

#include "NorvixGames/Cameras/IFreeCameraInputProvider.h"
#include "engine/core/Component.h"

namespace NorvixGames::Cameras {

class FreeCamera;

// Reads the free camera's input from the touch-input layer, and nothing while the rig is not the
// live camera (unless told otherwise).
class FreeCameraStandardInputProvider : public Engine::Behaviour, public IFreeCameraInputProvider {
public:
    // Scene data.
    bool disableIsNotLive = true;
    std::string lookInputX = "Mouse X";
    std::string lookInputY = "Mouse Y";
    std::string zoomInput = "Mouse ScrollWheel";
    std::string rotateModifierInput = "Fire1";
    // Turning only while the modifier button is held.
    bool rotateModifier = false;

    Engine::Vector2 RotateValue() override;
    float ZoomValue() override;

    void Awake() override;

private:
    bool Silenced();

    Engine::Ref<FreeCamera> freeCamera;
};

} // namespace NorvixGames::Cameras
