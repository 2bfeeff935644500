/*
 * Rebuilds the object's angles from the camera's each frame; roll and a switched-off axis keep
 * their own values.
 */
#include "NorvixGames/Utilities/BillboardObject.h"

#include "engine/render/Camera.h"

namespace NorvixGames {

void BillboardObject::Awake() {
    if (auto* camera = Engine::Camera::Main()) mainCamera = camera->GetTransform();
}

void BillboardObject::Update() {
    auto* camera = mainCamera.Get();
    if (!camera) return;
    Engine::Vector3 e = GetTransform()->EulerAngles(), c = camera->EulerAngles();
    // With zero offsets, a camera at yaw 30, pitch 20 gives 210 and -20.
    float yaw = horizontal ? c.y + 180.f + horizontalOffset : e.y;
    float pitch = vertical ? verticalOffset - c.x : e.x;
    GetTransform()->SetEulerAngles({pitch, yaw, e.z});
}

} // namespace NorvixGames
