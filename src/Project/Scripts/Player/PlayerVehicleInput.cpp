/*
 * Turns the player's controls into commands for the current vehicle, which the drive manager sets
 * and clears. Update handles button presses, which last one frame and could be missed between
 * physics steps. FixedUpdate reads the axes and hands steering, throttle, brake and handbrake to
 * the controller. A reset crosses from one to the other through m_doReset. With no target both do
 * nothing.
 */
#include "Project/Scripts/Player/PlayerVehicleInput.h"

#include <cmath>

#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UICarRepairingScreen.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeManager.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UICarRepairingScreen.h"
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBounceModeModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/packages/CarAirbag.h"
#include "engine/vehicles/VehicleAudio.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleDamage.h"

namespace Project {

using Engine::Mathf;
using Engine::TouchInput;
using NorvixGames::VixGUI::VehicleSteeringTypeManager;

namespace {
float Axis(Constants::Input input) { return TouchInput::GetAxis(Constants::InputName(input)); }
bool Pressed(Constants::Input input) { return TouchInput::GetButtonDown(Constants::InputName(input)); }
} // namespace

Engine::VehicleController* PlayerVehicleInput::target() const {
    auto* car = vehicle.Get();
    return car ? car->VehicleController.Get() : nullptr;
}

void PlayerVehicleInput::UpdateSteeringType() {
    auto* type = VehicleSteeringTypeManager::CurrentType();
    isSteeringTypeButton = type && type->Key == "Button";
}

void PlayerVehicleInput::OnEnable() {
    VehicleSteeringTypeManager::OnChange().Add(this, &PlayerVehicleInput::UpdateSteeringType);
    // The event reports only later changes, so the current type is read once here.
    UpdateSteeringType();
}

void PlayerVehicleInput::OnDisable() {
    VehicleSteeringTypeManager::OnChange().Remove(this, &PlayerVehicleInput::UpdateSteeringType);
    // Zeroes the inputs so that disabling this component leaves no pedal pressed and no wheel
    // turned.
    if (auto* controller = target()) {
        controller->SetSteerInput(0.f);
        controller->SetThrottleInput(0.f);
        controller->SetBrakeInput(0.f);
        controller->SetHandbrakeInput(0.f);
    }
    if (auto* car = vehicle.Get())
        if (auto* audio = car->GetComponent<Engine::VehicleAudio>()) audio->SetHorn(false);
}

void PlayerVehicleInput::Update() {
    auto* controller = target();
    if (!controller) return;
    auto* car = vehicle.Get();

    if (Pressed(resetInput)) {
        float now = Engine::Time::TimeSinceStart();
        // Presses within ResetInterval of the last accepted one are dropped and do not extend the
        // wait.
        if (now > lastResetTime + ResetInterval) {
            m_doReset = true;
            lastResetTime = now;
        }
    }
    if (Pressed(repairInput)) {
        // Without the interface (a bare test scene) the repair still happens.
        if (NorvixGames::VixGUI::ViewportManager::HasScreen<UICarRepairingScreen>())
            ScreenNavigation::Open<UICarRepairingScreen>();
        // Damage and airbags are restored in the same frame, whether or not the screen opens.
        if (auto* damage = car->DamageComponent.Get()) damage->Repair();
        for (auto* airbag : car->GetComponentsInChildren<Engine::CarAirbag>(true)) airbag->ResetAirbags();
    }
    // The horn sounds while H is held, the key the driver's hand follows to the horn.
    if (auto* audio = car->GetComponent<Engine::VehicleAudio>()) audio->SetHorn(TouchInput::GetKey(Engine::KeyCode::H));
    if (Pressed(bounceModeInput))
        if (auto* bounce = car->BounceModule.Get()) bounce->Toggle();
    if (auto* lights = car->LightModule.Get()) {
        // Each toggle starts from the module's own state, so it stays right when something else
        // has changed the lights.
        if (Pressed(hazardLightInput)) lights->SetHazardLight(!lights->HazardLightState());
        if (Pressed(blinkerLeftInput)) lights->SetBlinkerLeft(!lights->BlinkerLeftState());
        if (Pressed(blinkerRightInput)) lights->SetBlinkerRight(!lights->BlinkerRightState());
        if (Pressed(headLightInput)) lights->SetHeadLight(!lights->HeadLightState());
    }
    if (Pressed(wiperInput))
        if (auto* wipers = car->WiperModule.Get()) wipers->SetIsRunning(!wipers->IsRunning());
    if (Pressed(nextCameraInput))
        if (auto* cameras = car->CameraManager.Get()) cameras->NextCamera();
}

void PlayerVehicleInput::FixedUpdate() {
    auto* controller = target();
    if (!controller) return;

    float s = Axis(steerAxis);
    // Clamping would not reliably remove a NaN, and the smoothing below feeds on its own last
    // value, so one NaN would persist.
    s = std::isnan(s) ? 0.f : Mathf::Clamp(s, -1.f, 1.f);
    // Buttons jump between values, so steering eases toward them. With a 0.02 s step, full lock
    // from rest goes 0.2, 0.36, 0.488. Other types pass straight through.
    if (isSteeringTypeButton) s = steerInput + (s - steerInput) * Mathf::Clamp01(Engine::Time::FixedDeltaTime() * 10.f);
    steerInput = s;

    float h = Axis(handbrakeAxis);
    float t, b;
    if (throttleAndBrakeInput == ThrottleAndBrakeInput::SeparateAxes) {
        t = Mathf::Clamp01(Axis(throttleAxis));
        // Accepts a brake axis of either sign: -0.6 brakes at 0.6.
        b = Mathf::Min(Mathf::Abs(Axis(brakeAxis)), 1.f);
    } else {
        float v = Axis(throttleAndBrakeAxis);
        // One axis serves both pedals: -0.4 gives no throttle and a brake of 0.4.
        t = Mathf::Clamp01(v);
        b = Mathf::Clamp01(-v);
    }

    if (continuousForwardAndReverse) {
        float u = controller->Speed();
        // Moving forward, both pedals keep their plain meaning.
        if (u > 0.1f) {
        } else if (b > 0.1f) {
            // Standing or rolling back, the brake pedal drives in reverse: 0.8 becomes a throttle
            // of -0.8.
            t = -b;
            b = 0.f;
        } else if (t <= 0.1f) {
            t = 0.f;
            b = 0.f;
        } else if (u < -0.1f) {
            // Throttle while rolling back brakes first. Once the speed is back within 0.1 of zero,
            // the last branch lets it drive forward.
            b = t;
            t = 0.f;
        } else {
            b = 0.f;
        }
    } else if (TouchInput::GetKey(Engine::KeyCode::LeftControl) || TouchInput::GetKey(Engine::KeyCode::RightControl)) {
        // While Ctrl is held the brake pedal gives reverse throttle and the throttle pedal is
        // ignored.
        t = -b;
        b = 0.f;
    }

    h = Mathf::Clamp01(h);
    controller->SetSteerInput(steerInput);
    // The handbrake can cut the throttle in proportion: 0.8 with the handbrake at 0.25 leaves 0.6.
    // The clamp on `h` keeps the factor from changing sign.
    controller->SetThrottleInput(t * (handbrakeOverridesThrottle ? 1.f - h : 1.f));
    controller->SetBrakeInput(b);
    controller->SetHandbrakeInput(h);

    // However many frames pass between physics steps, one request causes one reset.
    if (m_doReset) {
        controller->Reset();
        m_doReset = false;
    }
}

} // namespace Project
