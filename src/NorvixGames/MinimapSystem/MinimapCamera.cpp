/*
 * Registers itself as the minimap camera when enabled, then places itself relative to the current
 * target in each LateUpdate().
 */
#include "NorvixGames/MinimapSystem/MinimapCamera.h"

#include "NorvixGames/MinimapSystem/Minimap.h"
#include "NorvixGames/MinimapSystem/MinimapSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace NorvixGames::MinimapSystem {

using namespace Engine;

void MinimapCamera::Awake() {
    auto* camera = GetComponent<Camera>();
    auto* settings = MinimapSettings::Instance();
    if (camera && settings) camera->SetTargetTexture(settings->MinimapTexture());
}

void MinimapCamera::OnEnable() { Minimap::SetCamera(this); }

void MinimapCamera::LateUpdate() {
    Transform* target = Minimap::MinimapTarget();
    // Without a target the camera keeps its last pose.
    if (!target) return;
    // Only the yaw is taken, so a target that tips over does not swing the view.
    float yaw = target->EulerAngles().y;
    // The offset is in the target's heading frame: its pitch and roll are ignored.
    Quaternion heading = Quaternion::Euler(0.f, yaw, 0.f);
    // With yaw 90 and followOffset (0,50,-10), forward is world +X, so the camera sits 50 above
    // the target and 10 towards -X.
    Vector3 position = target->Position() + heading * Vector3::Right() * followOffset.x +
                       heading * Vector3::Up() * followOffset.y + heading * Vector3::Forward() * followOffset.z;
    GetTransform()->SetPosition(position);
    // A rotationOffset of (90,0,0) looks straight down, with the target's heading at the top of
    // the picture.
    GetTransform()->SetRotation(Quaternion::Euler(rotationOffset.x, yaw + rotationOffset.y, rotationOffset.z));
}

} // namespace NorvixGames::MinimapSystem
