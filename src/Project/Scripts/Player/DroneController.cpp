/*
 * Each frame smooths the drone axes, turns the drone, then moves it along its new facing unless
 * that step would break the leash. The smoothed inputs persist between frames, so motion eases in
 * and out.
 */
#include "Project/Scripts/Player/DroneController.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Utils/Constants.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"

namespace Project {

namespace {
float Axis(Constants::Input input) { return Engine::TouchInput::GetAxis(Constants::InputName(input)); }
} // namespace

bool DroneController::IsActive() const { return GetSceneObject()->ActiveSelf(); }

void DroneController::SetIsActive(bool value) { GetSceneObject()->SetActive(value); }

void DroneController::Awake() { controller = GetComponent<Engine::CharacterController>(); }

void DroneController::Update() {
    using In = Constants::Input;
    float dt = Engine::Time::DeltaTime();
    // The share of the gap closed this frame: 0.2 at 0.02 s. From 0.1 s on it is capped at 1, so a
    // long frame cannot overshoot the axis value.
    float r = Engine::Mathf::Clamp01(dt * 10.f);
    Engine::Vector2 move(Axis(In::DroneMoveHorizontal), Axis(In::DroneMoveVertical));
    Engine::Vector2 look(Axis(In::DroneLookHorizontal), Axis(In::DroneLookVertical));
    moveInput = moveInput + (move - moveInput) * r;
    lookInput = lookInput + (look - lookInput) * r;
    upDownInput += (Axis(In::DroneMoveUpDown) - upDownInput) * r;

    Engine::Transform* self = GetTransform();
    self->Rotate(self->Right() * (lookInput.y * rotateSpeed * dt), Engine::Space::World);
    // Yaw turns about world up and pitch about the drone's own right axis, which keeps the horizon
    // level.
    self->Rotate(Engine::Vector3::Up() * (lookInput.x * rotateSpeed * dt), Engine::Space::World);

    Engine::Vector3 motion = (self->Forward() * (moveSpeed * moveInput.y) + self->Right() * (moveSpeed * moveInput.x) +
                              Engine::Vector3::Up() * (moveSpeed * upDownInput)) * dt;

    auto* player = GameManager::Player();
    if (auto* body = player ? player->Character() : nullptr) {
        Engine::Vector3 position = self->Position();
        Engine::Vector3 anchor = body->GetTransform()->Position();
        float d0 = Engine::Vector3::Distance(position, anchor);
        float d1 = Engine::Vector3::Distance(position + motion, anchor);
        // Refuses the whole step only if it leads outward: 14.9 to 15.1 m is blocked, while 16 to
        // 15.9 m passes, so a drone already too far can return.
        if (d1 > d0 && d1 > static_cast<float>(maxDistance)) return;
    }
    if (auto* body = controller.Get()) body->Move(motion);
}

} // namespace Project
