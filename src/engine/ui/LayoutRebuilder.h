#pragma once

namespace Engine {

class RectTransform;

// Runs the layout of a subtree: each fitter sizes its rectangle, then each layout group places
// its children, from the given rectangle down. Layout roots do this once a frame by themselves.
class LayoutRebuilder {
public:
    enum class SizeKind { Min, Preferred };

    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // The size a layout reads for a rectangle along an axis (0 x, 1 y): a layout element's value,
    // else its layout group's; a rectangle whose size the layout does not control adds its
    // current (or fitted) size, a controlled one without either adds nothing.
    static float GetSize(const RectTransform* rect, int axis, SizeKind kind, bool controlled);
    // Whether the rectangle's parent carries an enabled layout group (so it is not a layout root).
    static bool IsUnderLayoutGroup(const RectTransform* rect);
};

} // namespace Engine
