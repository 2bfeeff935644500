#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"

namespace Engine {

class Transform;
class VehicleController;

// Turns the steering-wheel model with the front wheels of the VehicleController on the same
// object: at full lock it has turned half of `SteeringWheelRange` degrees (lock to lock) about
// its own Z axis, clockwise for a right turn as the driver sees it; a negative range turns it the
// other way. A rotation that something else gives the model becomes its straight-ahead pose.
class VehicleVisualEffects : public Behaviour {
public:
    Transform* SteeringWheel() const;
    void SetSteeringWheel(Transform* value);
    float SteeringWheelRange() const { return steeringWheelRange; }
    void SetSteeringWheelRange(float value) { steeringWheelRange = value; }

    void LateUpdate() override;

private:
    Ref<Transform> steeringWheel;
    float steeringWheelRange = 900.f;

    Ref<VehicleController> controller;
    bool hasRest = false;
    Quaternion rest;
    Quaternion written;
};

} // namespace Engine
