#pragma once

namespace Engine {

class Texture2D;

class ScreenCapture {
public:
    // Draws the screen's cameras now and returns the picture as a new screen-sized texture (an
    // asset of the current runtime; destroy it when done).
    static Texture2D* CaptureScreenshotAsTexture();
};

} // namespace Engine
