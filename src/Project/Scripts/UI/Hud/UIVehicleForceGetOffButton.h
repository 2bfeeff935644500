#pragma once
#include "engine/core/Component.h"

namespace Project {

// Asks the player's vehicle to let its driver off; the usual get-off rules decide.
class UIVehicleForceGetOffButton : public Engine::Behaviour {
public:
    void OnClick();
    void Awake() override;
};

} // namespace Project
