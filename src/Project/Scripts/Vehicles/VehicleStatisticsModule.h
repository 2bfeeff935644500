#pragma once
#include "engine/core/Component.h"

namespace Engine {
class VehicleController;
}

namespace Project::Vehicles {
class VehicleCustomizationModule;
}

namespace Project {

class PlayerVehicleOvertakeDetector;

// The player vehicle's odometer and its four paying feats: overtakes at high speed, time above
// 100 km/h, air time and drifts. Each is paid in one sum once it ends: overtakes, high speed and
// drifts 5 s after their last moment, air time on landing.
class VehicleStatisticsModule : public Engine::Behaviour {
public:
    static constexpr float HighSpeedKmh = 100.f;
    static constexpr float DriftMinAngle = 5.f;
    static constexpr float DriftMinSpeedKmh = 30.f;
    static constexpr float PaymentDelay = 5.f;

    // Template data.
    Engine::Ref<PlayerVehicleOvertakeDetector> leftOvertakeDetector;
    Engine::Ref<PlayerVehicleOvertakeDetector> rightOvertakeDetector;

    float driftAngle = 0.f;
    int driftDirection = 0;
    float DriftScore = 0.f;
    float FlyScore = 0.f;
    float HighSpeedTime = 0.f;
    int Overtakes = 0;
    float Odometer = 0.f;

    bool IsDrifting() const { return driftAngle > DriftMinAngle; }
    bool IsHighSpeed() const { return HighSpeedTime > 0.f; }
    float SpeedKmh() const;
    bool IsNotGroundedAllWheels() const { return isNotGroundedAllWheels; }
    bool IsGroundedAllWheels() const { return isGroundedAllWheels; }

    // Metres in the key-value preferences under the vehicle identifier + "_odometer".
    float SavedOdometerValue() const;
    void SetSavedOdometerValue(float value) const;

    void OnOvertake();
    void OnDriftFail() { DriftScore = 0.f; }
    void OnOvertakeComplete();
    void OnHighSpeedEnd();
    void OnFlyComplete();
    void OnDriftComplete();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Engine::VehicleController> vehicleController;
    Engine::Ref<Vehicles::VehicleCustomizationModule> customizationModule;
    float lastDriftTime = 0.f;
    float lastHighSpeedTime = 0.f;
    float lastOvertakeTime = 0.f;
    bool isNotGroundedAllWheels = false;
    bool isGroundedAllWheels = false;
};

} // namespace Project
