#pragma once
#include "engine/core/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace NorvixGames::Utilities {

// A view pyramid: a range ahead (metres, at least 0) and full horizontal and vertical opening
// angles (degrees, 0 to 180).
struct FieldOfView {
    float ViewRange = 0.f;
    float HorizontalViewAngle = 0.f;
    float VerticalViewAngle = 0.f;

    // 2 * range * tan(angle).
    float GetWidth() const;
    float GetHeight() const;

    // Whether `position` lies no farther ahead than the range and within half of each opening
    // angle, seen from the pivot (z ahead, y up).
    bool IsPositionInView(const Engine::Vector3& fovPivotPos, const Engine::Quaternion& fovRotation,
                          const Engine::Vector3& position) const;
    // From the pivot transform's world position and rotation.
    bool IsPositionInView(const Engine::Transform* fovPivot, const Engine::Vector3& position) const;
    // Looking along `fovDirForward` with `fovDirUp` up.
    bool IsPositionInView(const Engine::Vector3& fovPivotPos, const Engine::Vector3& fovDirForward,
                          const Engine::Vector3& fovDirUp, const Engine::Vector3& position) const;

    ENGINE_FIELDS(ViewRange, HorizontalViewAngle, VerticalViewAngle)
};

} // namespace NorvixGames::Utilities
