/*
 * Turns blend progress into the incoming camera's weight with one polynomial per style, or a curve
 * for Custom.
 */
#include "engine/cameras/CameraBlendDefinition.h"

#include "engine/math/Mathf.h"

namespace Engine {

float CameraBlendDefinition::Evaluate(float progress) const {
    float t = Mathf::Clamp01(progress);
    switch (Style) {
        // Full weight even at progress 0.
        case CameraBlendStyle::Cut: return 1.f;
        case CameraBlendStyle::EaseInOut: return t * t * (3.f - 2.f * t);
        // Flat start, arriving at full speed.
        case CameraBlendStyle::EaseIn: return t * t * (2.f - t);
        // Leaving at full speed, flat end.
        case CameraBlendStyle::EaseOut: return t * (1.f + t - t * t);
        // At half progress HardIn gives 0.125 and HardOut, its mirror image, 0.875.
        case CameraBlendStyle::HardIn: return t * t * t;
        case CameraBlendStyle::HardOut: {
            float u = 1.f - t;
            return 1.f - u * u * u;
        }
        case CameraBlendStyle::Linear: return t;
        // Only the progress is clamped; a curve may return weights outside 0..1.
        case CameraBlendStyle::Custom: return CustomCurve.Length() > 0 ? CustomCurve.Evaluate(t) : t;
    }
    return t;
}

} // namespace Engine
