#pragma once
#include "engine/core/Component.h"

namespace NorvixGames::MinimapSystem {

// Shows the minimap texture in the raw image on its object.
class MinimapRenderImage : public Engine::Behaviour {
public:
    void Awake() override;
};

} // namespace NorvixGames::MinimapSystem
