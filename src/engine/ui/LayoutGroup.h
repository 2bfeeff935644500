#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace Engine {

class RectTransform;

// Space kept free inside a layout group's rectangle.
struct RectOffset {
    float Left = 0.f;
    float Right = 0.f;
    float Top = 0.f;
    float Bottom = 0.f;
    float Along(int axis) const { return axis == 0 ? Left + Right : Top + Bottom; }
    float Start(int axis) const { return axis == 0 ? Left : Top; }
};

// Places its active children (those without a layout element that ignores layout) inside its
// rectangle, in child order. Children are placed from the top-left corner: their anchors move
// there and their sizes are set along the axes the group controls.
class LayoutGroup : public Behaviour {
public:
    const RectOffset& Padding() const { return padding; }
    void SetPadding(const RectOffset& value) { padding = value; }
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value) { childAlignment = value; }

    // The group's own minimum and preferred sizes, from its children and padding.
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual void ArrangeChildren() = 0;

    // A group outside any other layout group rebuilds its subtree once a frame.
    void LateUpdate() override;

protected:
    RectTransform* Rect() const;
    std::vector<RectTransform*> LayoutChildren() const;
    // 0 at the start (left or top), 1 at the end, along an axis.
    float AlignmentFraction(int axis) const;
    // Places the child `position` from the group's left (x) or top (y) edge with this size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);

private:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
};

// A row (horizontal) or a column (vertical) of children with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    // Whether the group sets its children's width or height to their preferred sizes.
    bool ChildControlWidth() const { return control[0]; }
    void SetChildControlWidth(bool value) { control[0] = value; }
    bool ChildControlHeight() const { return control[1]; }
    void SetChildControlHeight(bool value) { control[1] = value; }
    // Whether the children share the space left over along that axis.
    bool ChildForceExpandWidth() const { return expand[0]; }
    void SetChildForceExpandWidth(bool value) { expand[0] = value; }
    bool ChildForceExpandHeight() const { return expand[1]; }
    void SetChildForceExpandHeight(bool value) { expand[1] = value; }

    float MinSize(int axis) const override { return Total(axis, false); }
    float PreferredSize(int axis) const override { return Total(axis, true); }
    void ArrangeChildren() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

private:
    float ChildSize(const RectTransform* child, int axis, bool preferred) const;
    float Total(int axis, bool preferred) const;

    int mainAxis;
    float spacing = 0.f;
    bool control[2] = {true, true};
    bool expand[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

} // namespace Engine
