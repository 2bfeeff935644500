#pragma once
#include "engine/cameras/IInputAxisProvider.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace NorvixGames::PhotoMode {

// The photo camera's look input; switched off in sticker mode so the sticker keys do not turn it.
class CustomInputProvider : public Engine::Behaviour, public Engine::IInputAxisProvider {
public:
    Engine::Vector2 XYAxis;
    bool active = true;

    void Update() override;
    // Axis 0 horizontal, 1 vertical; 0 when not active and for other axes.
    float GetAxisValue(int axis) override;
};

} // namespace NorvixGames::PhotoMode
