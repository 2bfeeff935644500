/*
 * Declares the component that ties a set of input identifiers to one vehicle. The vehicle
 * reference and the control options are public fields with defaults, so other code can assign them
 * without calling a setter. The engine drives the component through its four overridden callbacks,
 * and the private fields carry state from one callback to the next.
 */
#pragma once
#include "Project/Scripts/Utils/Constants.h"
#include "engine/core/Component.h"

namespace Engine {
// Declared only by name because target() merely returns a pointer; code that calls into the
// controller must include its header.
class VehicleController;
}

namespace Project {

class PlayerVehicleController;

// Feeds the touch controls to the vehicle the player sits in: buttons every frame, axes every
// physics step.
class PlayerVehicleInput : public Engine::Behaviour {
public:
    // The numbers are written out, so reordering the names leaves the value of each mode
    // unchanged.
    enum class ThrottleAndBrakeInput { SingleAxis = 0, SeparateAxes = 1 };

    static constexpr float ResetInterval = 5.f;

    // Set by the drive manager.
    Engine::Ref<PlayerVehicleController> vehicle;
    bool continuousForwardAndReverse = true;
    ThrottleAndBrakeInput throttleAndBrakeInput = ThrottleAndBrakeInput::SingleAxis;
    bool handbrakeOverridesThrottle = false;
    // These hold identifiers, so assigning another Constants::Input value to a field rebinds that
    // control alone.
    Constants::Input steerAxis = Constants::Input::Horizontal;
    Constants::Input throttleAndBrakeAxis = Constants::Input::Vertical;
    Constants::Input throttleAxis = Constants::Input::VehicleThrottle;
    Constants::Input brakeAxis = Constants::Input::VehicleBrake;
    Constants::Input handbrakeAxis = Constants::Input::VehicleHandbrake;
    Constants::Input hazardLightInput = Constants::Input::VehicleHazardLight;
    Constants::Input blinkerLeftInput = Constants::Input::VehicleBlinkerLeft;
    Constants::Input blinkerRightInput = Constants::Input::VehicleBlinkerRight;
    Constants::Input headLightInput = Constants::Input::VehicleHeadLight;
    Constants::Input resetInput = Constants::Input::VehicleReset;
    Constants::Input repairInput = Constants::Input::VehicleRepair;
    Constants::Input bounceModeInput = Constants::Input::VehicleBounceMode;
    Constants::Input wiperInput = Constants::Input::VehicleWiper;
    Constants::Input nextCameraInput = Constants::Input::NextCamera;

    // The driven vehicle's controller, or none.
    Engine::VehicleController* target() const;
    void UpdateSteeringType();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool m_doReset = false;
    float lastResetTime = 0.f;
    float steerInput = 0.f;
    bool isSteeringTypeButton = false;
};

} // namespace Project
