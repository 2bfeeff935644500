/*
 * Passes each segment to the engine's debug lines with the colour and duration currently set.
 */
#include "NorvixGames/DebugPro/DebugDrawer.h"

#include "engine/render/DebugLines.h"

namespace NorvixGames::DebugPro {

void DebugDrawer::DrawLine(const Engine::Vector3& start, const Engine::Vector3& end) {
    Engine::DebugLines::DrawLine(start, end, color, duration);
}

} // namespace NorvixGames::DebugPro
