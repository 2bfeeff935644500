#pragma once
#include "engine/core/Component.h"

namespace Project {

// Puts the player at this object's pose on its first frame and activates the player.
class PlayerCharacterStartPoint : public Engine::Behaviour {
public:
    void Respawn();

    void Start() override { Respawn(); }
};

} // namespace Project
