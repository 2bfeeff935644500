#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace Engine {

// The touch-input layer: named virtual axes and buttons fed by on-screen controls, by components
// that register a source while they are enabled, and by tests; the keyboard feeds it through the
// engine's bindings of the same name (Input). Buttons are latched once per frame: "down" and "up"
// hold for exactly the frame after a change, and a tap between two frames gives both. Unknown
// names read as released and 0, and so does every game action while a menu covers the game
// (InputGate).
class TouchInput {
public:
    using SourceToken = uint64_t;

    // The strongest of the set value and the registered sources; the keyboard axis when all are 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Axis values apply at once; button changes show from the next frame.
    static void SetAxis(std::string_view name, float value);
    static void SetButton(std::string_view name, bool held);
    static void PressButton(std::string_view name) { SetButton(name, true); }
    static void ReleaseButton(std::string_view name) { SetButton(name, false); }
    static void SetKey(KeyCode key, bool held);

    // A source is asked while registered: axes whenever read, buttons once per frame.
    static SourceToken RegisterAxisSource(std::string_view name, std::function<float()> source);
    static void UnregisterAxisSource(SourceToken token);
    static SourceToken RegisterButtonSource(std::string_view name, std::function<bool()> source);
    static void UnregisterButtonSource(SourceToken token);
};

} // namespace Engine
