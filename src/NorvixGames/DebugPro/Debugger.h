#pragma once
#include "NorvixGames/DebugPro/DebugDrawer.h"
#include "NorvixGames/DebugPro/DebugLogger.h"
#include "NorvixGames/DebugPro/GizmoDrawer.h"

namespace NorvixGames::DebugPro {

// The shared drawers and log builder, each created on first use and kept, with whatever colour
// a caller last set, until the runtime ends.
class Debugger {
public:
    static GizmoDrawer& Gizmo();
    static DebugDrawer& Debug();
    static DebugLogger& Console();
};

} // namespace NorvixGames::DebugPro
