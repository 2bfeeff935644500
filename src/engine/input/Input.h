#pragma once
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace Engine {

// The engine's own input manager: the keyboard, and named buttons and axes bound to keys (the
// project's input settings). The front end feeds the keys; the touch layer reads these buttons
// and axes too, so the keyboard also drives it. Unknown names read as released and 0.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // The bound key pairs ramped: toward the pressed side at 3 a second, back to 0 at 3 a second,
    // through 0 at once on reversing (updated each frame on unscaled time).
    static float GetAxis(std::string_view name);
    // -1, 0 or 1 from the bound key pairs, as they are held now.
    static float GetAxisRaw(std::string_view name);

    // Fed by the front end's keyboard and by tests; down and up show in the next frame.
    static void SetKey(KeyCode key, bool held);

    // Bindings live as long as the runtime; a name may have several keys or key pairs.
    static void BindButton(std::string_view name, KeyCode key);
    static void BindAxis(std::string_view name, KeyCode negative, KeyCode positive);
    static void ClearBindings();
};

} // namespace Engine
