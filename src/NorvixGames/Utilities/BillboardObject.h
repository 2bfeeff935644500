#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace NorvixGames {

// Turns its object to face the main camera every frame, by yaw, by pitch or both.
class BillboardObject : public Engine::Behaviour {
public:
    bool horizontal = true;
    float horizontalOffset = 0.f;
    bool vertical = true;
    float verticalOffset = 0.f;
    // The main camera found at creation; without one the billboard holds still.
    Engine::Ref<Engine::Transform> mainCamera;

    void Awake() override;
    void Update() override;
};

} // namespace NorvixGames
