#pragma once
#include "engine/core/Component.h"

namespace NorvixGames::MinimapSystem {

// Shows the large map texture in the raw image on its object.
class LargeMapRenderImage : public Engine::Behaviour {
public:
    void Awake() override;
};

} // namespace NorvixGames::MinimapSystem
