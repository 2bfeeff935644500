#pragma once
#include "engine/math/AnimationCurve.h"

namespace Engine {

// How the view moves from one virtual camera to the next. Cut switches at once.
enum class CameraBlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

struct CameraBlendDefinition {
    CameraBlendStyle Style = CameraBlendStyle::EaseInOut;
    // Seconds.
    float Time = 2.f;
    // Read for Custom only: blend weight over progress 0..1.
    AnimationCurve CustomCurve;

    CameraBlendDefinition() = default;
    CameraBlendDefinition(CameraBlendStyle style, float time, AnimationCurve curve = {})
        : Style(style), Time(time), CustomCurve(std::move(curve)) {}

    bool IsCut() const { return Style == CameraBlendStyle::Cut || Time <= 0.f; }
    // Weight of the incoming camera at `progress` (0..1, clamped). A custom blend without keys is linear.
    float Evaluate(float progress) const;
};

} // namespace Engine
