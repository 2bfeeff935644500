#pragma once
#include "Project/Scripts/Vehicles/VehicleParts/VehicleAnalogGauge.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBlinkerHandle.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDrivePedal.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDriverSeat.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleHandbrake.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehiclePaddleShifter.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleParkingBrake.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleSideMirror.h"
#include "engine/core/Component.h"
#include "engine/vehicles/VehicleAudio.h"
#include "engine/vehicles/VehicleController.h"

namespace NorvixGames::Vehicle {

// Drives the cockpit from the vehicle every frame: paddles on gear changes, the indicator stalk,
// the parking brake when the handbrake is pulled, pedals, handbrake lever and gauges. It runs
// before the parts, so they show this frame's values.
class VehicleVisualPartsModule : public Engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -10;
    static constexpr float FuelLevel = 0.75f;
    // Seat travel per second of holding a seat control, in value units.
    static constexpr float SeatSpeed = 3.f;

    // Scene data, each optional.
    Engine::Ref<VehicleDriverSeat> driverSeat;
    Engine::Ref<VehicleBlinkerHandle> blinkerHandle;
    Engine::Ref<VehicleHandbrake> handbrake;
    Engine::Ref<VehicleParkingBrake> parkingBrake;
    Engine::Ref<VehicleAnalogGauge> revolutionGauge;
    Engine::Ref<VehicleAnalogGauge> speedGauge;
    Engine::Ref<VehicleAnalogGauge> fuelGauge;
    Engine::Ref<VehicleSideMirror> leftMirror;
    Engine::Ref<VehicleSideMirror> rightMirror;
    Engine::Ref<VehiclePaddleShifter> shiftUpPaddle;
    Engine::Ref<VehiclePaddleShifter> shiftDownPaddle;
    Engine::Ref<VehicleDrivePedal> throttlePedal;
    Engine::Ref<VehicleDrivePedal> brakePedal;
    Engine::Ref<VehicleDrivePedal> clutchPedal;

    // The gear, negative in reverse.
    int GearIndex() const;
    bool LeftBlinker() const;
    bool RightBlinker() const;
    float ThrottleInput() const;
    float BrakeInput() const;
    float HandbrakeInput() const;
    float ClutchInput() const { return 0.f; }
    // Engine revolutions per minute.
    float Revolution() const;
    // Km/h, negative backwards.
    float Speed() const;
    float FuelPercent() const { return FuelLevel; }
    VehicleDrivePedal* ThrottlePedal() const { return throttlePedal.Get(); }
    VehicleDrivePedal* BrakePedal() const { return brakePedal.Get(); }

    // For seat controls, once per frame while held.
    void DriverSeatUp();
    void DriverSeatDown();
    void DriverSeatForward();
    void DriverSeatBackward();

    // For mirror controls; false without the mirror.
    bool IsLeftMirrorOpened() const;
    void LeftMirrorOpen();
    void LeftMirrorClose();
    bool IsRightMirrorOpened() const;
    void RightMirrorOpen();
    void RightMirrorClose();

    void Awake() override;
    void Update() override;

private:
    int lastGearIndex = 0;
    float lastHandbrakeInput = 0.f;
    Engine::Ref<Engine::VehicleController> vehicleController;
    Engine::Ref<VehicleLightModule> lightModule;
    Engine::Ref<Engine::VehicleAudio> vehicleAudio;
};

} // namespace NorvixGames::Vehicle
