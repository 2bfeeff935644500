#pragma once
#include <memory>
#include <string>

#include "engine/input/InputBindings.h"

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
    ~Window();

    // Handles the events that arrived. `liveInput` is false while a script drives the game: the
    // window then only answers close, resize, focus and F12.
    void PumpEvents(bool liveInput);
    // Shows the last drawn screen buffer.
    void Present();

    bool CloseRequested() const { return closeRequested; }
    // F12 pressed since the last call.
    bool TakeScreenshotRequest();

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
    bool closeRequested = false;
    bool screenshotRequested = false;
};

} // namespace Drive
