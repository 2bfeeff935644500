#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

class CharacterController;
class Transform;

// Walks its object on foot with the character controller on the same object: the move axes walk
// it relative to its yaw, the look axes turn the body (yaw) and the camera transform (pitch), the
// jump button lifts it off the ground. Axes are read from the touch-input layer.
class FirstPersonController : public Behaviour {
public:
    // Scene data.
    std::string moveHorizontalAxis = "Horizontal";
    std::string moveVerticalAxis = "Vertical";
    std::string lookHorizontalAxis = "LookHorizontal";
    std::string lookVerticalAxis = "LookVertical";
    std::string jumpButton = "Jump";
    std::string sprintButton = "Sprint";
    float walkSpeed = 4.f;    // metres per second
    float sprintSpeed = 7.f;  // metres per second
    float lookSpeed = 120.f;  // degrees per second at full axis
    float jumpSpeed = 5.f;    // metres per second upwards
    float gravity = 20.f;     // metres per second squared
    float minPitch = -80.f;
    float maxPitch = 80.f;
    // Pitched by the look axis; none turns only the body.
    Ref<Transform> cameraTransform;

    // Horizontal walk and vertical fall speed of the last frame.
    Vector3 Velocity() const { return velocity; }
    // Stops walking and falling at once (after a teleport, for example).
    void ResetVelocity() { velocity = Vector3::Zero(); }
    float Pitch() const { return pitch; }

    void Awake() override;
    void Update() override;

private:
    Ref<CharacterController> controller;
    Vector3 velocity;
    float pitch = 0.f;
};

} // namespace Engine
