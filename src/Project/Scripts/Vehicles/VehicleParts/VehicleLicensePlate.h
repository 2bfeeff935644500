#pragma once
#include "engine/core/Component.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

namespace Project {

// A licence plate held to the body by a fixed joint; while vehicle damage is on, the first
// contact knocks it off, and it is switched off 30 s later.
class VehicleLicensePlate : public Engine::Behaviour {
public:
    // Deactivates the plate's object.
    void DisableSceneObject();

    void Awake() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Ref<Engine::FixedJoint> joint;
    Engine::Ref<Engine::Rigidbody> rigidbody;
};

} // namespace Project
