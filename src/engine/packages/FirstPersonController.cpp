/*
 * Turns input axes into a look and a walk once a frame. Awake fetches the CharacterController that
 * Update moves; looking comes first, so the walk follows the yaw of the same frame. The vertical
 * speed is carried from frame to frame in velocity, while the horizontal part is rebuilt from
 * input each time.
 */
#include "engine/packages/FirstPersonController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"

namespace Engine {

void FirstPersonController::Awake() { controller = GetComponent<CharacterController>(); }

void FirstPersonController::Update() {
    float dt = Time::DeltaTime();
    if (dt <= 0.f) return;
    Transform* self = GetTransform();

    float yaw = TouchInput::GetAxis(lookHorizontalAxis) * lookSpeed * dt;
    if (yaw != 0.f) self->Rotate(Vector3::Up(), yaw, Space::World);
    if (auto* cam = cameraTransform.Get()) {
        float lookY = TouchInput::GetAxis(lookVerticalAxis);
        if (lookY != 0.f) {
            pitch = Mathf::Clamp(pitch - lookY * lookSpeed * dt, minPitch, maxPitch);
            cam->SetLocalRotation(Quaternion::Euler(Vector3(pitch, 0.f, 0.f)));
        }
    }

    CharacterController* body = controller.Get();
    if (!body || !body->Enabled() || !GetSceneObject()->ActiveInHierarchy()) return;

    Vector3 input(TouchInput::GetAxis(moveHorizontalAxis), 0.f, TouchInput::GetAxis(moveVerticalAxis));
    // Diagonal input (1, 1) has length 1.41 and is cut to 1, while a half-pushed stick keeps its
    // slower walk.
    if (input.SqrMagnitude() > 1.f) input = input.Normalized();
    float speed = TouchInput::GetButton(sprintButton) ? sprintSpeed : walkSpeed;
    Vector3 forward = self->Forward();
    forward.y = 0.f;
    forward = forward.SqrMagnitude() > 0.f ? forward.Normalized() : Vector3::Forward();
    Vector3 right = Vector3::Cross(Vector3::Up(), forward);
    Vector3 walk = (forward * input.z + right * input.x) * speed;

    float fall = velocity.y;
    if (body->IsGrounded()) {
        // On the ground the fall does not build up: the speed restarts at -1, or at jumpSpeed on
        // the jump frame.
        fall = TouchInput::GetButtonDown(jumpButton) ? jumpSpeed : -1.f;
    } else {
        fall -= gravity * dt;
    }
    velocity = Vector3(walk.x, fall, walk.z);
    CollisionFlags flags = body->Move(velocity * dt);
    // A ceiling ends the rise at once, instead of leaving the body pressed to it until gravity has
    // used up the jump speed.
    if (HasFlag(flags, CollisionFlags::Above) && velocity.y > 0.f) velocity.y = 0.f;
    // Held up from below (by ground too steep to stand on, an edge): the fall goes no faster
    // than the body really moved, or it would grow without end while hanging.
    if (velocity.y < 0.f) velocity.y = Mathf::Min(0.f, Mathf::Max(velocity.y, body->Velocity().y));
}

} // namespace Engine
