/*
 * Holds one process-wide cursor state behind the static accessors and puts it back to unlocked and
 * visible at runtime shutdown.
 */
#include "engine/cameras/Cursor.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
struct CursorState {
    CursorLockMode lockState = CursorLockMode::None;
    bool visible = true;
};

CursorState& State() {
    static CursorState state;
    // A static initialiser, so repeated calls register the hook only once.
    static const bool hooked = (Runtime::AddShutdownHook([] { state = {}; }), true);
    (void)hooked;
    return state;
}
} // namespace

CursorLockMode Cursor::LockState() { return State().lockState; }
void Cursor::SetLockState(CursorLockMode mode) { State().lockState = mode; }
bool Cursor::Visible() { return State().visible; }
void Cursor::SetVisible(bool visible) { State().visible = visible; }

} // namespace Engine
