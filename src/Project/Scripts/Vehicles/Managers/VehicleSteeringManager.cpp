/*
 * Keeps the steering preferences in one static record, filled from the database after the first
 * scene and written back by Save.
 */
#include "Project/Scripts/Vehicles/Managers/VehicleSteeringManager.h"

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Runtime.h"

namespace Project::Vehicles {

ENGINE_LOAD_HOOK(AfterSceneLoad, &VehicleSteeringManager::Init);

VehicleSteeringManager::SaveData& VehicleSteeringManager::Data() {
    static SaveData data;
    // Registered once, on the first Data call.
    static const bool hooked = (Engine::Runtime::AddShutdownHook([] { data = SaveData{}; }), true);
    (void)hooked;
    return data;
}

void VehicleSteeringManager::Save() { NorvixGames::QuickDatabase::QuickDB::Set<SaveData>(SaveKey, Data()); }

void VehicleSteeringManager::Init() {
    // The defaults must be back before Get, which takes the record as its fallback.
    Data() = SaveData{};
    Data() = NorvixGames::QuickDatabase::QuickDB::Get<SaveData>(SaveKey, Data());
}

} // namespace Project::Vehicles
