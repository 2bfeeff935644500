#pragma once
#include "engine/core/Json.h"

namespace Project::Vehicles {

// Whether the driver's body and hands show in the interior view.
// A saved preference: setting a value changes only the held record until Save() stores it;
// Init() loads it after the first scene.
class VehicleDriverHandsManager {
public:
    struct SaveData {
        bool DriverHands = true;
        ENGINE_FIELDS(DriverHands)
    };

    static constexpr const char* SaveKey = "driver_hands";

    static bool DriverHands() { return Data().DriverHands; }
    static void SetDriverHands(bool value) { Data().DriverHands = value; }

    static void Save();
    static void Init();

private:
    // Defaults until Init; back to them when the runtime ends.
    static SaveData& Data();
};

} // namespace Project::Vehicles
