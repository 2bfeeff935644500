#pragma once
#include "engine/core/Json.h"

namespace Project::Vehicles {

// The steering preferences; angles are degrees of steering-wheel rotation.
// A saved preference: setting a value changes only the held record until Save() stores it;
// Init() loads it after the first scene.
class VehicleSteeringManager {
public:
    struct SaveData {
        float Sensitivity = 1.f;
        float UISteeringWheelAngle = 1080.f;
        float CarSteeringWheelAngle = 1080.f;
        ENGINE_FIELDS(Sensitivity, UISteeringWheelAngle, CarSteeringWheelAngle)
    };

    static constexpr const char* SaveKey = "steering_sensitivity";

    static float Sensitivity() { return Data().Sensitivity; }
    static void SetSensitivity(float value) { Data().Sensitivity = value; }
    static float UISteeringWheelAngle() { return Data().UISteeringWheelAngle; }
    static void SetUISteeringWheelAngle(float value) { Data().UISteeringWheelAngle = value; }
    static float CarSteeringWheelAngle() { return Data().CarSteeringWheelAngle; }
    static void SetCarSteeringWheelAngle(float value) { Data().CarSteeringWheelAngle = value; }

    static void Save();
    static void Init();

private:
    // Defaults until Init; back to them when the runtime ends.
    static SaveData& Data();
};

} // namespace Project::Vehicles
