/*
 * Scores the player's driving and turns each finished feat into credits. Update measures speed,
 * wheel contact and slip angle, adds to the running scores and calls the matching completion
 * method, which pays and then clears its score. Overtakes arrive separately, through the detector
 * events hooked up in Awake. The odometer is loaded on enable, grows in Update and is stored on
 * disable.
 */
#include "Project/Scripts/Vehicles/VehicleStatisticsModule.h"

#include <cmath>
#include <string>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "Project/Common/Scripts/Scriptables/GameSettings.h"
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "Project/Scripts/Vehicles/PlayerVehicleOvertakeDetector.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"

namespace Project {

namespace {

using Project::Scriptables::GameSettings;

// An identifier "car1" gives "car1_odometer"; without a customization module the key is just
// "_odometer".
std::string OdometerKey(const Vehicles::VehicleCustomizationModule* customization) {
    return (customization ? customization->VehicleIdentifier : std::string()) + "_odometer";
}

// Pays `score` at the settings' `rate` with an immediate save.
void Pay(float score, float GameSettings::*rate) {
    // Missing settings give a rate of 0, and missing currencies skip the payment; callers clear
    // their score either way.
    auto* settings = GameSettings::Instance();
    if (auto* currencies = NorvixGames::CurrencySystem::GameCurrencySettings::Instance())
        currencies->Credit.Increase(score * (settings ? settings->*rate : 0.f), true);
}

} // namespace

float VehicleStatisticsModule::SpeedKmh() const { return vehicleController ? vehicleController->Speed() * 3.6f : 0.f; }

float VehicleStatisticsModule::SavedOdometerValue() const {
    return Engine::PlayerPrefs::GetFloat(OdometerKey(customizationModule.Get()), 0.f);
}

void VehicleStatisticsModule::SetSavedOdometerValue(float value) const {
    Engine::PlayerPrefs::SetFloat(OdometerKey(customizationModule.Get()), value);
}

void VehicleStatisticsModule::Awake() {
    customizationModule = GetComponentInChildren<Vehicles::VehicleCustomizationModule>(true);
    vehicleController = GetComponent<Engine::VehicleController>();
    for (auto* detector : {leftOvertakeDetector.Get(), rightOvertakeDetector.Get()})
        if (detector) detector->OnOvertake.Add(this, &VehicleStatisticsModule::OnOvertake);
}

// Needs the customization module found in Awake, since the key is built from its identifier.
void VehicleStatisticsModule::OnEnable() { Odometer = SavedOdometerValue(); }

void VehicleStatisticsModule::OnDisable() { SetSavedOdometerValue(Odometer); }

void VehicleStatisticsModule::OnOvertake() {
    // High-speed time stays above 0 until it is paid, so an overtake soon after slowing down can
    // still count.
    if (HighSpeedTime <= 0.f) return;
    ++Overtakes;
    lastOvertakeTime = Engine::Time::TimeSinceStart();
}

void VehicleStatisticsModule::OnOvertakeComplete() {
    Pay(static_cast<float>(Overtakes), &GameSettings::earnCreditPerOvertake);
    Overtakes = 0;
}

void VehicleStatisticsModule::OnHighSpeedEnd() {
    Pay(HighSpeedTime, &GameSettings::earnCreditPerHighSpeedTime);
    HighSpeedTime = 0.f;
}

void VehicleStatisticsModule::OnFlyComplete() {
    Pay(FlyScore, &GameSettings::earnCreditPerFlyScore);
    FlyScore = 0.f;
}

void VehicleStatisticsModule::OnDriftComplete() {
    Pay(DriftScore, &GameSettings::earnCreditPerDriftScore);
    DriftScore = 0.f;
}

void VehicleStatisticsModule::Update() {
    auto* car = vehicleController.Get();
    if (!car) return;
    const float u = car->Speed(), k = u * 3.6f, dt = Engine::Time::DeltaTime(), now = Engine::Time::TimeSinceStart();

    // Reversing adds distance too: 10 m/s either way for 0.02 s adds 0.2 m.
    Odometer += std::abs(u * dt);

    // A car with no wheels counts as neither fully grounded nor airborne.
    bool anyGrounded = false, allGrounded = !car->Wheels().empty();
    for (const auto& wheel : car->Wheels()) {
        bool grounded = wheel.IsGrounded();
        anyGrounded = anyGrounded || grounded;
        allGrounded = allGrounded && grounded;
    }
    isNotGroundedAllWheels = !anyGrounded && !car->Wheels().empty();
    isGroundedAllWheels = allGrounded;

    if (now - lastOvertakeTime > PaymentDelay && Overtakes > 0) OnOvertakeComplete();

    // Dips below the limit shorter than the delay do not end the run; time goes on adding to the
    // same sum.
    if (k > HighSpeedKmh) {
        HighSpeedTime += dt;
        lastHighSpeedTime = now;
    } else if (HighSpeedTime > 1.f && now - lastHighSpeedTime > PaymentDelay) {
        OnHighSpeedEnd();
    }

    // Two seconds airborne at 90 km/h score 180. A score under 1 is not paid on landing but
    // carries into the next jump.
    if (isNotGroundedAllWheels) FlyScore += dt * std::abs(k);
    else if (FlyScore >= 1.f) OnFlyComplete();

    float a = 0.f;
    // Slower or reversing cars keep an angle of 0, so they do not drift.
    if (k >= DriftMinSpeedKmh) {
        auto* body = car->GetRigidbody();
        Engine::Vector3 velocity = body ? body->Velocity() : Engine::Vector3::Zero();
        Engine::Vector3 forward = GetTransform()->Forward(), up = GetTransform()->Up();
        a = Engine::Vector3::Angle(velocity, forward);
        // Angle has no sign; the cross product's side relative to the car's up axis supplies it
        // for the drift direction.
        if (Engine::Vector3::Dot(Engine::Vector3::Cross(velocity, forward), up) < 0.f) a = -a;
    }
    driftAngle = std::abs(a);
    driftDirection = driftAngle > DriftMinAngle ? (a > 0.f ? 1 : -1) : 0;
    if (driftAngle > DriftMinAngle && isGroundedAllWheels) {
        // One second at an angle of 20 and 60 km/h scores 1200. Slides less than the delay apart
        // share one payment.
        DriftScore += dt * driftAngle * k;
        lastDriftTime = now;
    } else if (DriftScore >= 1.f && now - lastDriftTime > PaymentDelay) {
        OnDriftComplete();
    }
}

} // namespace Project
