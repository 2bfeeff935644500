/*
 * Loads the driver hands preference after the first scene and keeps it in one static record that
 * Save writes out.
 */
#include "Project/Scripts/Vehicles/Managers/VehicleDriverHandsManager.h"

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Runtime.h"

namespace Project::Vehicles {

ENGINE_LOAD_HOOK(AfterSceneLoad, &VehicleDriverHandsManager::Init);

VehicleDriverHandsManager::SaveData& VehicleDriverHandsManager::Data() {
    static SaveData data;
    // A static initializer runs once, so repeated Data calls register a single shutdown hook.
    static const bool hooked = (Engine::Runtime::AddShutdownHook([] { data = SaveData{}; }), true);
    (void)hooked;
    return data;
}

void VehicleDriverHandsManager::Save() { NorvixGames::QuickDatabase::QuickDB::Set<SaveData>(SaveKey, Data()); }

void VehicleDriverHandsManager::Init() {
    // Resetting first makes the fallback passed to Get the defaults, not values set earlier.
    Data() = SaveData{};
    Data() = NorvixGames::QuickDatabase::QuickDB::Get<SaveData>(SaveKey, Data());
}

} // namespace Project::Vehicles
