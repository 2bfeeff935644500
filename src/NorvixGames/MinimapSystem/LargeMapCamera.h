#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
}

namespace NorvixGames::MinimapSystem {

// The full-map orthographic view, panned and zoomed with three touch axes and eased towards its
// targets on scaled time; draws into the large-map texture.
class LargeMapCamera : public Engine::Behaviour {
public:
    bool inactiveOnStart = true;
    float zoomDamping = 1.f;
    float moveDamping = 1.f;
    float zoom = 500.f;
    // The largest distance (most zoomed out) and the smallest (most zoomed in).
    float minZoom = 1000.f;
    float maxZoom = 200.f;
    // Pan limits at zoom percentage 0 and at 1.
    float zoomInLeftLimit = -1000.f, zoomInRightLimit = 1000.f, zoomInTopLimit = 1000.f, zoomInBottomLimit = -1000.f;
    float zoomOutLeftLimit = -500.f, zoomOutRightLimit = 500.f, zoomOutTopLimit = 500.f, zoomOutBottomLimit = -500.f;
    float moveInputMultiplier = 1.f;
    std::string moveInputX = "Map Move X";
    std::string moveInputY = "Map Move Y";
    float zoomInputMultiplier = 1.f;
    std::string zoomInput = "Map Zoom";

    // 0 fully zoomed out, 1 fully zoomed in.
    float ZoomPercent() const { return zoomPercent; }
    Engine::Vector2 TargetPosition() const { return targetPos; }
    float TargetDistance() const { return targetDistance; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Camera> camera;
    float cameraHeight = 0.f;
    Engine::Vector2 targetPos, currentPos;
    float targetDistance = 0.f, currentDistance = 0.f;
    float zoomPercent = 0.f;
};

} // namespace NorvixGames::MinimapSystem
