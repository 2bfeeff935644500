/*
 * Keeps one drawer of each kind and one log builder in function-local static state, created on
 * demand through Get.
 */
#include "NorvixGames/DebugPro/Debugger.h"

#include <memory>

#include "engine/core/Runtime.h"

namespace NorvixGames::DebugPro {

namespace {

struct Shared {
    std::unique_ptr<GizmoDrawer> gizmo;
    std::unique_ptr<DebugDrawer> debug;
    std::unique_ptr<DebugLogger> console;
};

Shared& State() {
    static Shared shared;
    // A static initializer runs once, so the hook is added once. The hook destroys the objects, so
    // references kept beyond shutdown dangle.
    static const bool hooked = (Engine::Runtime::AddShutdownHook([] { shared = {}; }), true);
    (void)hooked;
    return shared;
}

template <class T>
T& Get(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    return *slot;
}

} // namespace

GizmoDrawer& Debugger::Gizmo() { return Get(State().gizmo); }
DebugDrawer& Debugger::Debug() { return Get(State().debug); }
DebugLogger& Debugger::Console() { return Get(State().console); }

} // namespace NorvixGames::DebugPro
