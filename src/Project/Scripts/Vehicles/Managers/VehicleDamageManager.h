#pragma once
#include "engine/core/Json.h"

namespace Project::Vehicles {

// Whether vehicles take damage.
// A saved preference: setting a value changes only the held record until Save() stores it;
// Init() loads it after the first scene.
class VehicleDamageManager {
public:
    struct SaveData {
        bool Damages = true;
        ENGINE_FIELDS(Damages)
    };

    static constexpr const char* SaveKey = "vehicle_damages";

    static bool Damages() { return Data().Damages; }
    static void SetDamages(bool value) { Data().Damages = value; }

    static void Save();
    static void Init();

private:
    // Defaults until Init; back to them when the runtime ends.
    static SaveData& Data();
};

} // namespace Project::Vehicles
