#pragma once
#include <memory>
#include <string>

#include "NorvixGames/Navigators/OnScreenNavigationMarker.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::Navigators {

// One destination icon on a screen-space overlay canvas: over the destination while it is on
// screen, otherwise pinned to a rounded border inset by `margin`, with the distance beside it.
class UIOnScreenNavigationMarker : public Engine::Behaviour {
public:
    float margin = 50.f;
    Engine::Ref<Engine::RichText> distanceText;

    UIOnScreenNavigationMarker() = default;
    UIOnScreenNavigationMarker(const UIOnScreenNavigationMarker& other);
    UIOnScreenNavigationMarker& operator=(const UIOnScreenNavigationMarker&) = delete;

    void SetMarker(std::shared_ptr<OnScreenNavigationMarker> value) { marker = std::move(value); }
    const std::shared_ptr<OnScreenNavigationMarker>& Marker() const { return marker; }
    Engine::Camera* ScreenCamera() const { return screenCamera.Get(); }

    // Whole metres up to 100 ("37m"), kilometres with two decimals above ("0.15km"), in the
    // device's number format. The distance is rounded up first.
    static std::string FormatDistance(float metres);

    void OnEnable() override;
    void LateUpdate() override;

private:
    std::shared_ptr<OnScreenNavigationMarker> marker;
    // The main camera when the icon was last enabled; a later change of main camera is not followed.
    Engine::Ref<Engine::Camera> screenCamera;
};

} // namespace NorvixGames::Navigators
