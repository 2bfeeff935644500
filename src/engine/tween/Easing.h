#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The easing curves: progress in [0, 1] (clamped) to eased progress, 0 at 0 and 1 at 1. Back and
// elastic curves leave [0, 1] on the way.
class Easing {
public:
    static float Evaluate(Ease ease, float t);
};

} // namespace Engine
