#pragma once
#include "engine/math/Mathf.h"

namespace Engine {

// What a virtual camera asks of the real camera's lens. Dutch is the roll about the view axis,
// in degrees.
struct LensSettings {
    float FieldOfView = 60.f;
    float OrthographicSize = 5.f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.f;
    float Dutch = 0.f;

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t) {
        return {Mathf::LerpUnclamped(a.FieldOfView, b.FieldOfView, t),
                Mathf::LerpUnclamped(a.OrthographicSize, b.OrthographicSize, t),
                Mathf::LerpUnclamped(a.NearClipPlane, b.NearClipPlane, t),
                Mathf::LerpUnclamped(a.FarClipPlane, b.FarClipPlane, t),
                Mathf::LerpUnclamped(a.Dutch, b.Dutch, t)};
    }
};

} // namespace Engine
