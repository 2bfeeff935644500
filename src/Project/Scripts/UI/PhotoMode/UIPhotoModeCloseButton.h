#pragma once
#include "engine/core/Component.h"

namespace Project {

// Leaves the photo mode through the game manager.
class UIPhotoModeCloseButton : public Engine::Behaviour {
public:
    // The close handler keeps the name the scene data binds.
    void Share();
    void Awake() override;
};

} // namespace Project
