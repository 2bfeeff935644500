#pragma once
#include <string>

namespace Engine {

class Texture2D;

class ScreenCapture {
public:
    // Draws the screen frame now and returns the picture as a new screen-sized texture (an
    // asset of the current runtime; destroy it when done).
    static Texture2D* CaptureScreenshotAsTexture();
    // Draws the screen frame now and writes it to `path` as a PNG; false, with an error in the
    // log, when the file cannot be written.
    static bool CaptureScreenshot(const std::string& path);
};

} // namespace Engine
