/*
 * Turns the current selection into load and unload requests on that mission's loader. Awake serves
 * a selection made earlier, the select event serves later ones, and OnDestroy asks for the unload.
 */
#include "NorvixGames/MissionSystem/SelectedMissionLoader.h"

#include "NorvixGames/MissionSystem/MissionExtensions.h"
#include "NorvixGames/MissionSystem/MissionLoader.h"
#include "NorvixGames/MissionSystem/MissionSelectManager.h"
#include "engine/core/Log.h"

namespace NorvixGames::MissionSystem {

void SelectedMissionLoader::Awake() {
    // A selection made before this component existed has already raised its event, so it is picked
    // up here.
    if (loadOnCreate) Load();
    if (loadOnSelect) MissionSelectManager::OnMissionSelect().Add(this, &SelectedMissionLoader::Load);
}

void SelectedMissionLoader::Load() {
    // Clearing the selection raises the event too and ends in this warning.
    if (!MissionSelectManager::HasSelection()) {
        Engine::Log::Warning(NOT_SELECTED_WARNING);
        return;
    }
    MissionExtensions::GetLoader(MissionSelectManager::SelectedMission()).Load();
}

void SelectedMissionLoader::OnDestroy() {
    MissionSelectManager::OnMissionSelect().Remove(this, &SelectedMissionLoader::Load);
    // The loader keeps the last request: a load still running ends in an unload.
    if (MissionSelectManager::HasSelection())
        MissionExtensions::GetLoader(MissionSelectManager::SelectedMission()).Unload();
}

} // namespace NorvixGames::MissionSystem
