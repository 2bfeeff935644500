/*
 * Keeps a map icon in the minimap registry while it is enabled and recomputes its scale, rotation
 * and position on every Update. Whether the large map camera is active decides both the zoom
 * scaling and which camera a camera-following icon turns with. Scaling waits until Start has
 * recorded the object's own scale.
 */
#include "NorvixGames/MinimapSystem/MinimapMarker.h"

#include "NorvixGames/MinimapSystem/LargeMap.h"
#include "NorvixGames/MinimapSystem/LargeMapCamera.h"
#include "NorvixGames/MinimapSystem/Minimap.h"
#include "NorvixGames/MinimapSystem/MinimapCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace NorvixGames::MinimapSystem {

using namespace Engine;

void MinimapMarker::Start() {
    initialScale = GetTransform()->LocalScale();
    scaleRead = true;
}

void MinimapMarker::OnEnable() { Minimap::RegisterMarker(this); }

void MinimapMarker::OnDisable() { Minimap::UnregisterMarker(this); }

void MinimapMarker::Update() {
    Transform* transform = GetTransform();
    const bool largeMap = LargeMap::IsLargeMapCameraActive();
    if (scaleRead) {
        // Starting from the recorded scale each time keeps the zoom factor from compounding frame
        // after frame.
        Vector3 scale = initialScale;
        // Zoom 0 gives maxSize and zoom 1 gives minSize: with minSize 1 and maxSize 3, a zoom of
        // 0.25 scales by 2.5.
        if (largeMap) scale = scale * Mathf::Lerp(maxSize, minSize, Mathf::Clamp01(LargeMap::GetCameraZoomPercentage()));
        transform->SetLocalScale(scale);
    }

    Transform* parent = transform->Parent();
    Transform* reference = nullptr;
    if (rotationMode == RotationMode::FollowCameraY) {
        if (largeMap) reference = LargeMap::Camera()->GetTransform();
        else if (MinimapCamera* camera = Minimap::Camera()) reference = camera->GetTransform();
    } else {
        reference = parent;
        if (!parent) transform->SetRotation(Quaternion::Euler(rotationOffset));
    }
    // Only the reference's yaw is taken over, so its tilt never reaches the icon: yaw 90 with
    // offset (90, 10, 0) gives (90, 100, 0).
    if (reference)
        transform->SetRotation(Quaternion::Euler(rotationOffset.x, reference->EulerAngles().y + rotationOffset.y,
                                                 rotationOffset.z));

    if (!parent) {
        transform->SetPosition({xPositionOffset, height, zPositionOffset});
    } else {
        // The offsets are in the parent's local space and turn with it; y is then overwritten, so
        // height is a world height whatever the parent's own.
        Vector3 position = parent->TransformPoint({xPositionOffset, 0.f, zPositionOffset});
        position.y = height;
        transform->SetPosition(position);
    }
}

} // namespace NorvixGames::MinimapSystem
