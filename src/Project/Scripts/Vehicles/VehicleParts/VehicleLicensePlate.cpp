/*
 * Detaches a plate from its vehicle on a collision and deactivates it after a delay.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLicensePlate.h"

#include "Project/Scripts/Vehicles/Managers/VehicleDamageManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Project {

namespace {
constexpr float RemoveDelay = 30.f;
}

void VehicleLicensePlate::Awake() {
    joint = GetComponent<Engine::FixedJoint>();
    rigidbody = GetComponent<Engine::Rigidbody>();
    // With infinite limits, force alone doesn't break the joint; the plate comes off through
    // OnCollisionEnter.
    if (joint) {
        joint->SetBreakForce(Engine::Mathf::Infinity);
        joint->SetBreakTorque(Engine::Mathf::Infinity);
    }
}

void VehicleLicensePlate::OnCollisionEnter(const Engine::Collision&) {
    if (!joint || !Vehicles::VehicleDamageManager::Damages()) return;
    // Let go at once: the destruction itself waits for the end of the frame.
    joint->SetEnabled(false);
    Engine::Object::Destroy(joint.Get());
    // Reset after Destroy has used the reference. Later contacts then stop at the check above, so
    // the detaching and its timer happen once.
    joint.Reset();
    GetTransform()->SetParent(nullptr, true);
    if (rigidbody) rigidbody->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
    Invoke("DisableSceneObject", RemoveDelay, [this] { DisableSceneObject(); });
}

void VehicleLicensePlate::DisableSceneObject() { GetSceneObject()->SetActive(false); }

} // namespace Project
