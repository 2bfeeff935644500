#pragma once
#include "engine/core/Component.h"

namespace Project {

// Switches the ambiance light of the player vehicle.
class UIAmbianceLightButton : public Engine::Behaviour {
public:
    void OnClick();
    void Awake() override;
};

} // namespace Project
