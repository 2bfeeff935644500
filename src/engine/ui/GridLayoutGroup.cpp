#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

int GridLayoutGroup::Columns(size_t count, float innerWidth) const {
    int n = static_cast<int>(count);
    switch (constraint) {
        case Constraint::FixedColumnCount: return constraintCount;
        case Constraint::FixedRowCount: return std::max(1, (n + constraintCount - 1) / constraintCount);
        case Constraint::Flexible: break;
    }
    float step = cellSize.x + spacing.x;
    if (!(step > 0.f)) return std::max(1, n);
    // A small tolerance so a width that fits exactly is not lost to rounding.
    return std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x + 0.001f) / step)));
}

float GridLayoutGroup::Extent(int axis, int cells) const {
    if (cells <= 0) return Padding().Along(axis);
    return Padding().Along(axis) + static_cast<float>(cells) * cellSize[axis] + static_cast<float>(cells - 1) * spacing[axis];
}

float GridLayoutGroup::MinSize(int axis) const {
    size_t count = LayoutChildren().size();
    if (axis == 0) return Extent(0, constraint == Constraint::Flexible ? std::min<int>(1, static_cast<int>(count))
                                                                        : std::min(Columns(count, 0.f), static_cast<int>(count)));
    return PreferredSize(1);
}

float GridLayoutGroup::PreferredSize(int axis) const {
    size_t count = LayoutChildren().size();
    int n = static_cast<int>(count);
    if (axis == 0) {
        int columns = constraint == Constraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                                                         : Columns(count, 0.f);
        return Extent(0, std::min(columns, n));
    }
    auto* rect = Rect();
    float inner = rect ? rect->GetRect().width - Padding().Along(0) : 0.f;
    int columns = Columns(count, inner);
    return Extent(1, n == 0 ? 0 : (n + columns - 1) / columns);
}

void GridLayoutGroup::ArrangeChildren() {
    auto* rect = Rect();
    if (!rect) return;
    auto children = LayoutChildren();
    if (children.empty()) return;
    Vector2 size = rect->GetRect().Size();
    int n = static_cast<int>(children.size());
    int columns = std::min(Columns(children.size(), size.x - Padding().Along(0)), n);
    int rows = (n + columns - 1) / columns;
    Vector2 block(Extent(0, columns) - Padding().Along(0), Extent(1, rows) - Padding().Along(1));
    Vector2 start;
    for (int axis = 0; axis < 2; ++axis)
        start[axis] = Padding().Start(axis) + (size[axis] - Padding().Along(axis) - block[axis]) * AlignmentFraction(axis);
    for (int i = 0; i < n; ++i) {
        int column = i % columns, row = i / columns;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0, start.x + static_cast<float>(column) * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1, start.y + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

} // namespace Engine
