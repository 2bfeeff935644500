#pragma once

namespace Engine {

// Size of the screen in pixels. The app sets it from its window; tests set it as they need.
// Returns to the default size when a runtime ends.
class Screen {
public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    static int Width();
    static int Height();
    static void SetResolution(int width, int height);
};

} // namespace Engine
