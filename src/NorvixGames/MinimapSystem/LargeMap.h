#pragma once

namespace NorvixGames::MinimapSystem {

class LargeMapCamera;

// The large-map camera last enabled (kept while it is switched off) and the switch between it
// and the minimap camera.
class LargeMap {
public:
    static LargeMapCamera* Camera();
    static void SetCamera(LargeMapCamera* camera);
    // False without a live camera, else whether its object is itself switched on.
    static bool IsLargeMapCameraActive();
    // Switches the large-map camera's object to `active` and the minimap camera's to the opposite;
    // a camera that is gone is skipped.
    static void SetCameraState(bool active);
    // 0 fully zoomed out, 1 fully zoomed in; 0 without a camera.
    static float GetCameraZoomPercentage();
};

} // namespace NorvixGames::MinimapSystem
