/*
 * Turns engine callbacks into load and unload requests to the mission's shared loader. Other
 * objects naming the same mission reach the same loader, so the latest request decides.
 */
#include "NorvixGames/MissionSystem/MissionLoadBehaviour.h"

#include "NorvixGames/MissionSystem/Mission.h"
#include "NorvixGames/MissionSystem/MissionExtensions.h"
#include "NorvixGames/MissionSystem/MissionLoader.h"
#include "engine/core/Log.h"

namespace NorvixGames::MissionSystem {

void MissionLoadBehaviour::LoadMission() {
    if (!mission) {
        Engine::Log::Error("'" + Name() + "' has no mission to load.");
        return;
    }
    MissionExtensions::GetLoader(mission.Get()).Load();
}

void MissionLoadBehaviour::UnloadMission() {
    if (!mission) {
        Engine::Log::Error("'" + Name() + "' has no mission to unload.");
        return;
    }
    MissionExtensions::GetLoader(mission.Get()).Unload();
}

void MissionLoadBehaviour::RunAt(Method moment) {
    if (loadMethod == moment) LoadMission();
    // If both settings name the same moment, the unload request comes last and wins.
    if (unloadMethod == moment) UnloadMission();
}

} // namespace NorvixGames::MissionSystem
