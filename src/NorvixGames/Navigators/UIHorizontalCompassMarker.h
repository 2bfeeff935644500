#pragma once
#include <memory>

#include "NorvixGames/Navigators/HorizontalCompassMarker.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
}

namespace NorvixGames::Navigators {

// One compass icon: slides along the strip with the destination's bearing from where the main
// camera looks (the strip spans -180..180 degrees) and fades out behind the viewer.
class UIHorizontalCompassMarker : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::CanvasGroup> panelGroup;

    UIHorizontalCompassMarker() = default;
    // A copy shows no marker yet.
    UIHorizontalCompassMarker(const UIHorizontalCompassMarker& other)
        : Behaviour(other), iconImage(other.iconImage), panelGroup(other.panelGroup) {}
    UIHorizontalCompassMarker& operator=(const UIHorizontalCompassMarker&) = delete;

    void SetMarker(std::shared_ptr<HorizontalCompassMarker> value);
    const std::shared_ptr<HorizontalCompassMarker>& Marker() const { return marker; }
    void UpdateIcon();
    // 1 within 90 degrees either side, fading linearly to 0 at 135 degrees.
    static float CalculatePanelGroupAlpha(float angle);
    // Signed degrees about the world up axis from the flattened camera forward to the flattened
    // direction to the destination; positive to the right, 0 when either has no length.
    static float CalculateAngle(const Engine::Transform& camera, const Engine::Vector3& destination);

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::RectTransform> uiRect;
    Engine::Ref<Engine::Transform> mainCamera;
    std::shared_ptr<HorizontalCompassMarker> marker;
};

} // namespace NorvixGames::Navigators
