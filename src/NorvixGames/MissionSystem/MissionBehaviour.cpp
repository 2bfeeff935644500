/*
 * Connects a mission's root step to its saved flag and its scene loader. Engine callbacks arrive
 * at RunAt, which runs those of initialize, start and exit that are set for the moment, while
 * scene requests go through Loader to the mission's shared loader.
 */
#include "NorvixGames/MissionSystem/MissionBehaviour.h"

#include "NorvixGames/MissionSystem/Mission.h"
#include "NorvixGames/MissionSystem/MissionExtensions.h"
#include "NorvixGames/MissionSystem/MissionLoader.h"
#include "engine/core/Log.h"

namespace NorvixGames::MissionSystem {

bool MissionBehaviour::IsCompleted() const {
    return missionData && missionData->IsCompleted();
}

void MissionBehaviour::OnMissionComplete() {
    // CompleteMission calls this hook before raising OnComplete, so a parent step counting its
    // submissions in that event already reads the saved flag.
    if (saveOnComplete && missionData) missionData->SetIsCompleted(true);
    MissionBehaviourBase::OnMissionComplete();
}

void MissionBehaviour::UnloadMission() {
    ExitMission();
    if (auto* loader = Loader()) loader->Unload();
}

void MissionBehaviour::ReloadMission() {
    UnloadMission();
    // Load may follow at once: while the unload is still running the loader only notes the wish
    // and loads after it.
    if (auto* loader = Loader()) loader->Load();
}

Engine::Event<>::Token MissionBehaviour::AddOnUnload(std::function<void()> handler) {
    auto* loader = Loader();
    // Without mission data nothing is subscribed and the token is 0.
    return loader ? loader->OnUnloaded.Add(std::move(handler)) : 0;
}

void MissionBehaviour::RemoveOnUnload(Engine::Event<>::Token token) {
    if (auto* loader = Loader()) loader->OnUnloaded.Remove(token);
}

MissionLoader* MissionBehaviour::Loader() {
    if (missionData) return &MissionExtensions::GetLoader(missionData.Get());
    Engine::Log::Error("'" + Name() + "' has no mission data: its scene can not be loaded or unloaded.");
    return nullptr;
}

// The order matters when settings share a moment: starting first would leave the status at
// Started, and Initialize would then return without wiring the submissions.
void MissionBehaviour::RunAt(Method moment) {
    if (initializeEvent == moment) Initialize();
    if (startEvent == moment) StartMission();
    if (exitEvent == moment) ExitMission();
}

} // namespace NorvixGames::MissionSystem
