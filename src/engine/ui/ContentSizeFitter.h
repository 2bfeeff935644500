#pragma once
#include "engine/core/Component.h"

namespace Engine {

// Sizes its own rectangle to the minimum or preferred size of its content (the layout group on
// its object), e.g. the content of a scroll view that grows with a list filled at run time.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value) { horizontalFit = value; }
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value) { verticalFit = value; }
    FitMode Fit(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }

    // The size the fitter gives the axis, or a negative value when it leaves it alone.
    float FittedSize(int axis) const;
    void ApplyFit();
    // A fitter outside any layout group rebuilds its subtree once a frame.
    void LateUpdate() override;

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace Engine
