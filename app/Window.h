#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/input/InputBindings.h"

namespace Engine {
class RenderTexture;
class GLRenderer;
}

namespace Drive {

// The desktop window: shows the screen buffer each frame and turns keyboard, mouse, touch and
// controller events into the engine's input and the UI's pointers. No game logic lives here.
class Window {
public:
    // Whether a display is there to open a window on.
    static bool DisplayAvailable();

    // Opens a resizable window of the screen's size; nothing (with `error` set) when it cannot.
    static std::unique_ptr<Window> Open(const std::string& title, const Engine::InputBindings& bindings,
                                        std::string& error);
    // Opens it with an OpenGL 3.3 core context current (OpenGL ES 3.0 where the driver has only
    // that); nothing, with `error` set, when no such context can be made. A hidden one draws for
    // a run without a window.
    static std::unique_ptr<Window> OpenGL(const std::string& title, const Engine::InputBindings& bindings,
                                          bool hidden, std::string& error);
    ~Window();

    bool HasGLContext() const;
    // The renderer whose last screen picture Present shows, in a window with a GL context.
    void SetGLRenderer(Engine::GLRenderer* renderer);

    // Handles the events that arrived. `liveInput` is false while a script drives the game: the
    // window then only answers close, resize, focus and F12.
    void PumpEvents(bool liveInput);
    // Shows the last drawn screen buffer (with a GL context: the GL renderer's last screen).
    void Present();
    // Copies a drawn frame (bottom row first) into window pixels of an SDL pixel format (top row
    // first, `pitch` bytes a row), fitted to `width` x `height`: what Present does to the window.
    static void CopyFrame(const Engine::RenderTexture& frame, void* pixels, int pitch, int width, int height,
                          uint32_t format);

    bool CloseRequested() const { return closeRequested; }
    // F12 pressed since the last call.
    bool TakeScreenshotRequest();

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    void PresentGL();
    std::unique_ptr<Impl> impl;
    bool closeRequested = false;
    bool screenshotRequested = false;
};

} // namespace Drive
