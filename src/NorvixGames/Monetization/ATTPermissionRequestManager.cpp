/*
 * Hooks an Initialize with an empty body to run after the scene load.
 */
#include "NorvixGames/Monetization/ATTPermissionRequestManager.h"

#include "engine/core/LoadHooks.h"

namespace NorvixGames::Monetization {

ENGINE_LOAD_HOOK(AfterSceneLoad, &ATTPermissionRequestManager::Initialize);

void ATTPermissionRequestManager::Initialize() {}

} // namespace NorvixGames::Monetization
