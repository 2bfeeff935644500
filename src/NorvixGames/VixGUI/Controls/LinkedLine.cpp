/*
 * Awake caches the object's own rectangle and the parent canvas; Update then sizes, places and
 * turns that rectangle so its vertical axis joins the two points.
 */
#include "NorvixGames/VixGUI/Controls/LinkedLine.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"

namespace NorvixGames::VixGUI {

void LinkedLine::Awake() {
    // Null when the object has no RectTransform, and Update then does nothing.
    uiRect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (auto* canvas = GetComponentInParent<Engine::Canvas>()) canvasTransform = canvas->GetRectTransform();
}

void LinkedLine::Update() {
    if (!uiRect || !startPoint || !endPoint) return;
    const Engine::Vector3 scale = canvasTransform ? canvasTransform->LocalScale() : Engine::Vector3::One();
    // A collapsed canvas has no meaningful size: keep the last geometry.
    if (scale.x == 0.f || scale.y == 0.f || !std::isfinite(scale.x) || !std::isfinite(scale.y)) return;

    const Engine::Vector3 s = startPoint->Position();
    const Engine::Vector3 e = endPoint->Position();
    const float dx = e.x - s.x, dy = e.y - s.y;
    // Dividing by the canvas scale cancels the scaling applied on display: at scale 2, thickness 5
    // becomes 2.5 and a distance of 300 becomes 150.
    uiRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, thickness / scale.x);
    uiRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, std::sqrt(dx * dx + dy * dy) / scale.y);
    // Points that coincide give no direction, so the angle falls back to 0.
    const float angle = Engine::Vector3::Distance(s, e) < 0.00001f ? 0.f : std::atan2(dy, dx) * Engine::Mathf::Rad2Deg;
    // The length lies along the vertical axis, hence the 90 degrees taken off: an end point
    // straight above gives 90 - 90 = 0, one straight to the right gives -90.
    uiRect->SetPositionAndRotation({(s.x + e.x) * 0.5f, (s.y + e.y) * 0.5f, 0.f},
                                   Engine::Quaternion::Euler({0.f, 0.f, angle - 90.f}));
}

} // namespace NorvixGames::VixGUI
