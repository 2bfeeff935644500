/*
 * Places a compass icon late in each frame from the angle between the camera's heading and the
 * destination. That one angle drives both the anchor across the strip and the group's opacity.
 * Sprite and colour are copied from the marker when it is set and again on each frame that has a
 * destination and a camera.
 */
#include "NorvixGames/Navigators/UIHorizontalCompassMarker.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::Navigators {

using namespace Engine;

void UIHorizontalCompassMarker::Awake() {
    uiRect = GetComponent<RectTransform>();
    if (Camera* camera = Camera::Main()) mainCamera = camera->GetTransform();
}

void UIHorizontalCompassMarker::SetMarker(std::shared_ptr<HorizontalCompassMarker> value) {
    marker = std::move(value);
    UpdateIcon();
}

void UIHorizontalCompassMarker::UpdateIcon() {
    if (!marker || !iconImage) return;
    iconImage->SetSprite(marker->IconSprite());
    iconImage->SetColor(marker->IconColor());
}

float UIHorizontalCompassMarker::CalculatePanelGroupAlpha(float angle) {
    // At 90 degrees t is 0 and alpha 1; at 112.5 t is 0.5 and alpha 0.5; from 135 on alpha stays
    // 0.
    float t = (std::fabs(angle) - 90.f) / 45.f;
    return t < 0.f ? 1.f : 1.f - Mathf::Min(t, 1.f);
}

float UIHorizontalCompassMarker::CalculateAngle(const Transform& camera, const Vector3& destination) {
    Vector3 forward = camera.Forward();
    forward.y = 0.f;
    Vector3 toTarget = destination - camera.Position();
    toTarget.y = 0.f;
    // A camera looking straight up or a destination directly overhead has no horizontal direction;
    // the result 0 puts the icon at the strip's centre.
    if (forward.SqrMagnitude() < 1e-12f || toTarget.SqrMagnitude() < 1e-12f) return 0.f;
    return Vector3::SignedAngle(forward, toTarget, Vector3::Up());
}

void UIHorizontalCompassMarker::LateUpdate() {
    // A camera that went with a scene change gives way to the current main camera.
    if (!mainCamera)
        if (Camera* camera = Camera::Main()) mainCamera = camera->GetTransform();
    Transform* destination = marker ? marker->Destination() : nullptr;
    if (!destination || !mainCamera) {
        // Hidden by opacity alone, so this object keeps updating and can reappear once a
        // destination exists.
        if (panelGroup) panelGroup->SetAlpha(0.f);
        return;
    }
    UpdateIcon();
    float angle = CalculateAngle(*mainCamera, destination->Position());
    if (uiRect) {
        // Angle -90 gives 0.25, 0 gives 0.5 and 90 gives 0.75.
        float x = Mathf::Clamp01((angle + 180.f) / 360.f);
        uiRect->SetAnchorMin({x, uiRect->AnchorMin().y});
        uiRect->SetAnchorMax({x, uiRect->AnchorMax().y});
        uiRect->SetAnchoredPosition({0.f, uiRect->AnchoredPosition().y});
    }
    if (panelGroup) panelGroup->SetAlpha(CalculatePanelGroupAlpha(angle));
}

} // namespace NorvixGames::Navigators
