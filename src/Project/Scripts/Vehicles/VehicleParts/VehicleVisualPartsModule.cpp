/*
 * Copies the vehicle's state to the cockpit parts and passes seat and mirror requests on. Awake
 * looks up the controller, lights and audio; the getters read them and fall back to 0 or false
 * when one is missing. Update pushes those readings to whichever parts the scene supplies,
 * remembering the last gear and handbrake input so that one-shot animations start only on a
 * change.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleVisualPartsModule.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace NorvixGames::Vehicle {

int VehicleVisualPartsModule::GearIndex() const {
    auto* audio = vehicleAudio.Get();
    return audio ? audio->Gear() : 0;
}

bool VehicleVisualPartsModule::LeftBlinker() const {
    auto* lights = lightModule.Get();
    return lights && lights->BlinkerLeftState();
}

bool VehicleVisualPartsModule::RightBlinker() const {
    auto* lights = lightModule.Get();
    return lights && lights->BlinkerRightState();
}

float VehicleVisualPartsModule::ThrottleInput() const {
    auto* controller = vehicleController.Get();
    // The sign is dropped, so an input of -0.6 presses the pedal as far as 0.6.
    return controller ? Engine::Mathf::Abs(controller->ThrottleInput()) : 0.f;
}

float VehicleVisualPartsModule::BrakeInput() const {
    auto* controller = vehicleController.Get();
    return controller ? controller->BrakeInput() : 0.f;
}

float VehicleVisualPartsModule::HandbrakeInput() const {
    auto* controller = vehicleController.Get();
    return controller ? controller->HandbrakeInput() : 0.f;
}

float VehicleVisualPartsModule::Revolution() const {
    auto* audio = vehicleAudio.Get();
    return audio ? audio->EngineRpm() : 0.f;
}

float VehicleVisualPartsModule::Speed() const {
    auto* controller = vehicleController.Get();
    // Converts metres per second to km/h: 10 becomes 36.
    return controller ? controller->Speed() * 3.6f : 0.f;
}

void VehicleVisualPartsModule::DriverSeatUp() {
    // Scaling by frame time makes travel independent of frame rate: a 0.02 s frame moves the seat
    // 0.06 units.
    if (auto* seat = driverSeat.Get()) seat->SetHeightValue(seat->HeightValue() + SeatSpeed * Engine::Time::DeltaTime());
}

void VehicleVisualPartsModule::DriverSeatDown() {
    if (auto* seat = driverSeat.Get()) seat->SetHeightValue(seat->HeightValue() - SeatSpeed * Engine::Time::DeltaTime());
}

void VehicleVisualPartsModule::DriverSeatForward() {
    if (auto* seat = driverSeat.Get())
        seat->SetForwardValue(seat->ForwardValue() + SeatSpeed * Engine::Time::DeltaTime());
}

void VehicleVisualPartsModule::DriverSeatBackward() {
    if (auto* seat = driverSeat.Get())
        seat->SetForwardValue(seat->ForwardValue() - SeatSpeed * Engine::Time::DeltaTime());
}

bool VehicleVisualPartsModule::IsLeftMirrorOpened() const {
    auto* mirror = leftMirror.Get();
    return mirror && mirror->IsOpened();
}

void VehicleVisualPartsModule::LeftMirrorOpen() {
    if (auto* mirror = leftMirror.Get()) mirror->SetState(true);
}

void VehicleVisualPartsModule::LeftMirrorClose() {
    if (auto* mirror = leftMirror.Get()) mirror->SetState(false);
}

bool VehicleVisualPartsModule::IsRightMirrorOpened() const {
    auto* mirror = rightMirror.Get();
    return mirror && mirror->IsOpened();
}

void VehicleVisualPartsModule::RightMirrorOpen() {
    if (auto* mirror = rightMirror.Get()) mirror->SetState(true);
}

void VehicleVisualPartsModule::RightMirrorClose() {
    if (auto* mirror = rightMirror.Get()) mirror->SetState(false);
}

void VehicleVisualPartsModule::Awake() {
    vehicleController = GetComponent<Engine::VehicleController>();
    lightModule = GetComponent<VehicleLightModule>();
    vehicleAudio = GetComponent<Engine::VehicleAudio>();
}

void VehicleVisualPartsModule::Update() {
    const int gear = GearIndex();
    if (gear != lastGearIndex) {
        // Only the direction of the change counts: going from 3 to 5 within a frame flicks the up
        // paddle once, and 1 to -1 flicks the down paddle. The last gear starts at 0, so a vehicle
        // first seen in gear 1 also flicks.
        auto* paddle = gear > lastGearIndex ? shiftUpPaddle.Get() : shiftDownPaddle.Get();
        if (paddle) paddle->Animate();
        lastGearIndex = gear;
    }

    if (auto* stalk = blinkerHandle.Get()) {
        using Position = VehicleBlinkerHandle::Position;
        // Left wins when both blinkers are on.
        stalk->SetHandlePosition(LeftBlinker() ? Position::LeftLight
                                 : RightBlinker() ? Position::RightLight
                                                  : Position::Default);
    }

    const float handbrakeInput = HandbrakeInput();
    // Plays only on leaving exactly 0: a pull from 0 to 0.4 starts it, going on to 0.8 does not,
    // and the input must return to 0 before it can play again.
    if (lastHandbrakeInput == 0.f && handbrakeInput > 0.f)
        if (auto* control = parkingBrake.Get()) control->Animate();
    lastHandbrakeInput = handbrakeInput;

    if (auto* pedal = clutchPedal.Get()) pedal->Value = ClutchInput();
    if (auto* pedal = brakePedal.Get()) pedal->Value = BrakeInput();
    if (auto* pedal = throttlePedal.Get()) pedal->Value = ThrottleInput();
    if (auto* lever = handbrake.Get()) lever->Value = handbrakeInput;
    if (auto* gauge = revolutionGauge.Get()) gauge->Value = Revolution();
    // The gauge shows magnitude, so reversing at -18 km/h reads 18.
    if (auto* gauge = speedGauge.Get()) gauge->Value = Engine::Mathf::Abs(Speed());
    if (auto* gauge = fuelGauge.Get()) gauge->Value = FuelLevel;
}

} // namespace NorvixGames::Vehicle
