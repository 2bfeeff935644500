/*
 * Moves an icon late in each frame to the screen point computed for its destination and writes the
 * camera's distance to it. The camera is picked up on enabling, the marker through SetMarker.
 * While either of them or the destination is missing, the icon keeps its last position and text.
 */
#include "NorvixGames/Navigators/UIOnScreenNavigationMarker.h"

#include <cmath>

#include "NorvixGames/Utilities/CameraExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/localization/CultureInfo.h"

namespace NorvixGames::Navigators {

UIOnScreenNavigationMarker::UIOnScreenNavigationMarker(const UIOnScreenNavigationMarker& other)
    : Engine::Behaviour(other), margin(other.margin), distanceText(other.distanceText), marker(other.marker) {}

std::string UIOnScreenNavigationMarker::FormatDistance(float metres) {
    // Rounding comes before the choice of unit: 99.2 becomes 100 and reads as metres, while 100.1
    // becomes 101 and reads as 0.10 kilometres.
    const double d = std::ceil(static_cast<double>(metres));
    const auto& culture = Engine::CultureInfo::CurrentCulture();
    if (d <= 100.0) return culture.Format(d, "N0") + "m";
    return culture.Format(d * 0.001, "N2") + "km";
}

void UIOnScreenNavigationMarker::OnEnable() {
    screenCamera = Engine::Camera::Main();
}

void UIOnScreenNavigationMarker::LateUpdate() {
    auto* camera = screenCamera.Get();
    auto* destination = marker ? marker->Destination() : nullptr;
    if (!camera || !destination) return;
    const auto target = destination->Position();
    const auto p = Utilities::CameraExtensions::CalculateNearestScreenPoint(camera, target, margin);
    GetTransform()->SetPosition(Engine::Vector3(p.x, p.y, 0.f));
    if (auto* text = distanceText.Get()) {
        const float distance = Engine::Vector3::Distance(camera->GetTransform()->Position(), target);
        text->SetText(FormatDistance(distance));
    }
}

} // namespace NorvixGames::Navigators
