#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A polyline through world positions, `Width` metres wide and of one colour, drawn unlit as a
// ribbon that faces the camera. Needs no material.
class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New positions start at the origin; a negative count is taken as 0.
    void SetPositionCount(int count);
    // An index outside the positions is refused with an error.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& Positions() const { return positions; }
    void SetPositions(std::vector<Vector3> values) { positions = std::move(values); }

    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    Color LineColor() const { return color; }
    void SetColor(const Color& value) { color = value; }

    Bounds GetBounds() const override;

private:
    std::vector<Vector3> positions;
    float width = 1.f;
    Color color = Color::White();
};

} // namespace Engine
