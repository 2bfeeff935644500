#pragma once

namespace Engine {
class Transform;
}

namespace NorvixGames::PhotoMode {
class PhotoMode;
}

namespace Project {
class GameManager;
}

namespace Content {

// The photo mode of a game scene: its camera and output camera, volume, filter pass, and the
// overlay "PhotoMode_UI" with the sliders, filters, grid, frames, vignette and sticker tool. The
// photo-mode pause input enters and leaves it through the game manager; on entry the photo camera
// starts at `viewpoint` (the player's camera).
class PhotoModeObjects {
public:
    static constexpr const char* FilterFeatureName = "Photo Filter";
    static constexpr const char* MenusName = "Menus";
    // The rows of the menu, top to bottom.
    static constexpr const char* SliderLabels[9] = {"Field of view", "Roll",     "Distance",   "Focus",   "Aperture",
                                                    "Exposure",      "Contrast", "Saturation", "Vignette"};
    static constexpr const char* FilterShaders[5] = {"Unlit/Texture", "PhotoFilter/Mono", "PhotoFilter/Sepia",
                                                     "PhotoFilter/Warm", "PhotoFilter/Cool"};

    static NorvixGames::PhotoMode::PhotoMode* Build(Project::GameManager* game, Engine::Transform* viewpoint);
};

} // namespace Content
