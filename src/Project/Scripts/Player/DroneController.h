#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {
class CharacterController;
}

namespace Project {

// A free-flying camera on a character controller, steered by the drone axes and kept on a leash
// around the player's walking body.
class DroneController : public Engine::Behaviour {
public:
    float moveSpeed = 5.f;    // m/s
    float rotateSpeed = 15.f; // degrees per second
    int maxDistance = 15;     // metres

    bool IsActive() const;
    void SetIsActive(bool value);

    Engine::Vector2 MoveInput() const { return moveInput; }
    Engine::Vector2 LookInput() const { return lookInput; }
    float UpDownInput() const { return upDownInput; }

    void Awake() override;
    void Update() override;

private:
    Engine::Vector2 moveInput;
    Engine::Vector2 lookInput;
    float upDownInput = 0.f;
    Engine::Ref<Engine::CharacterController> controller;
};

} // namespace Project
