/*
 * Tests whether a point lies in a view pyramid and measures that pyramid's extents. The
 * IsPositionInView overloads end in the one taking a pivot position and a quaternion, which works
 * in the pivot's own space; the others only derive that rotation, from a transform or from a pair
 * of directions.
 */
#include "NorvixGames/Utilities/FieldOfView.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace NorvixGames::Utilities {

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector3;

float FieldOfView::GetWidth() const { return 2.f * ViewRange * Mathf::Tan(HorizontalViewAngle * Mathf::Deg2Rad); }

float FieldOfView::GetHeight() const { return 2.f * ViewRange * Mathf::Tan(VerticalViewAngle * Mathf::Deg2Rad); }

bool FieldOfView::IsPositionInView(const Vector3& fovPivotPos, const Quaternion& fovRotation,
                                   const Vector3& position) const {
    // Undoing the pivot's rotation puts the view direction on +z, so the limits below become tests
    // on local components.
    Vector3 local = Quaternion::Inverse(fovRotation) * (position - fovPivotPos);
    // The range is measured along z, not as a straight distance: with a range of 10, local (3, 0,
    // 10) still passes.
    if (local.z > ViewRange) return false;
    // Each angle leaves out the other axis, which makes the view a rectangular pyramid rather than
    // a cone. With a horizontal angle of 90, local (4, 0, 5) gives about 38.7 degrees, within the
    // 45 allowed.
    float horizontal = Vector3::Angle({local.x, 0.f, local.z}, Vector3::Forward());
    float vertical = Vector3::Angle({0.f, local.y, local.z}, Vector3::Forward());
    return horizontal <= HorizontalViewAngle / 2.f && vertical <= VerticalViewAngle / 2.f;
}

bool FieldOfView::IsPositionInView(const Engine::Transform* fovPivot, const Vector3& position) const {
    return IsPositionInView(fovPivot->Position(), fovPivot->Rotation(), position);
}

bool FieldOfView::IsPositionInView(const Vector3& fovPivotPos, const Vector3& fovDirForward, const Vector3& fovDirUp,
                                   const Vector3& position) const {
    return IsPositionInView(fovPivotPos, Quaternion::LookRotation(fovDirForward, fovDirUp), position);
}

} // namespace NorvixGames::Utilities
