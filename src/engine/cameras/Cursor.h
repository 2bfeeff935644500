#pragma once

namespace Engine {

enum class CursorLockMode { None, Locked, Confined };

// The pointer cursor's state; the front end shows and confines the cursor by it.
class Cursor {
public:
    static CursorLockMode LockState();
    static void SetLockState(CursorLockMode mode);
    static bool Visible();
    static void SetVisible(bool visible);
};

} // namespace Engine
