/*
 * Each frame, turns the steering-wheel model by the controller's steering angle as a share of full
 * lock, always starting from a remembered rest rotation so that turns do not accumulate.
 */
#include "engine/vehicles/VehicleVisualEffects.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/vehicles/VehicleController.h"

namespace Engine {

namespace {

bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

} // namespace

Transform* VehicleVisualEffects::SteeringWheel() const { return steeringWheel.Get(); }

void VehicleVisualEffects::SetSteeringWheel(Transform* value) {
    steeringWheel = value;
    hasRest = false;
}

void VehicleVisualEffects::LateUpdate() {
    Transform* wheel = steeringWheel.Get();
    if (!wheel) return;
    if (!controller) controller = GetSceneObject()->GetComponent<VehicleController>();
    const VehicleController* c = controller.Get();
    if (!c) return;
    Quaternion current = wheel->LocalRotation();
    // A rotation differing from the one last written came from elsewhere, so it becomes the new
    // rest pose.
    if (!hasRest || !Same(current, written)) {
        rest = current;
        hasRest = true;
    }
    float lock = c->Tuning().maxSteerAngle;
    float share = lock > 0.f ? Mathf::Clamp(c->SteerAngle() / lock, -1.f, 1.f) : 0.f;
    // Half lock to the right with a range of 900 gives -0.5 * 900 * 0.5 = -225 degrees.
    wheel->SetLocalRotation(rest * Quaternion::AngleAxis(-share * steeringWheelRange * 0.5f, Vector3::Forward()));
    // Read back rather than computed, so the exact comparison next frame sees what the transform
    // really holds.
    written = wheel->LocalRotation();
}

} // namespace Engine
