#pragma once
#include "engine/core/Component.h"

// The start component of the first scene: takes the game to build scene 1 through the loader.
class InitializeSceneManager : public Engine::Behaviour {
public:
    void Start() override;
};
