#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, filled row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { cellSize = value; }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { spacing = value; }
    Engine::GridLayoutGroup::Constraint ConstraintKind() const { return constraint; }
    void SetConstraint(Engine::GridLayoutGroup::Constraint value) { constraint = value; }
    // At least 1.
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { constraintCount = value < 1 ? 1 : value; }

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    void ArrangeChildren() override;

private:
    // Columns for this many children in this inner width.
    int Columns(size_t count, float innerWidth) const;
    float Extent(int axis, int cells) const;

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing;
    Engine::GridLayoutGroup::Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

} // namespace Engine
