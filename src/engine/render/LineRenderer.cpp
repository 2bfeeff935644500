/*
 * Gives index-checked access to the points of a line and computes the box around them.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Engine {

// Shrinking drops points from the end; the points that remain keep their values.
void LineRenderer::SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0u); }

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer: no position " + std::to_string(index));
        return {};
    }
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer: no position " + std::to_string(index));
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Bounds LineRenderer::GetBounds() const {
    // Without points the box is a single spot at the object's position.
    if (positions.empty()) return Bounds(GetTransform()->Position(), {});
    // Starts at the first point, since a box begun at the origin would stretch a line from x = 5
    // to 7 back to 0.
    Bounds bounds(positions.front(), {});
    for (const auto& p : positions) bounds.Encapsulate(p);
    bounds.Expand(width);
    return bounds;
}

} // namespace Engine
