/*
 * Brings a mission's scene to the last requested state through asynchronous operations. Load and
 * Unload record the wish in wantLoaded and call Advance, which starts an operation only when none
 * is running and the scene's state differs from the wish. Each successful completion updates
 * isLoaded, raises its event and calls Advance again. The loader must be owned by a shared_ptr,
 * since the completions reach it through weak_from_this.
 */
#include "NorvixGames/MissionSystem/MissionLoader.h"

#include "NorvixGames/MissionSystem/Mission.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"

namespace NorvixGames::MissionSystem {

MissionLoader::MissionLoader(Mission* mission) : mission(mission) {}

Mission* MissionLoader::GetMission() const { return mission.Get(); }

void MissionLoader::Load() {
    wantLoaded = true;
    Advance();
}

void MissionLoader::Unload() {
    // During a running load this only changes the wish: the load finishes, OnLoaded is raised, and
    // Advance then starts the unload.
    wantLoaded = false;
    Advance();
}

// Completions call back here, so a request made while an operation ran is served after it.
void MissionLoader::Advance() {
    if (IsLoading() || IsUnloading()) return;
    if (wantLoaded && !IsLoaded()) StartLoad();
    else if (!wantLoaded && IsLoaded()) StartUnload();
}

void MissionLoader::StartLoad() {
    if (!mission || !mission->Scene.IsSet()) {
        Engine::Log::Error("Mission " + MissionName() + " has no scene address; nothing to load.");
        wantLoaded = false;
        return;
    }
    loadOperation = mission->Scene.LoadSceneAsync(true, LoadPriority);
    // The operation can outlive the loader, for example when the loader table is cleared; the weak
    // pointer then makes the completion do nothing.
    loadOperation.OnCompleted([weak = weak_from_this()](const Engine::AssetHandle<Engine::Scene>& done) {
        if (auto self = weak.lock()) self->LoadCompleted(done);
    });
}

void MissionLoader::StartUnload() {
    // Once the mission asset is gone, the scene handle kept from the load still allows the unload.
    unloadOperation = mission ? mission->Scene.UnloadScene() : Engine::AssetSystem::UnloadSceneAsync(loadedScene);
    unloadOperation.OnCompleted([weak = weak_from_this()](const Engine::AssetHandle<Engine::Scene>& done) {
        if (auto self = weak.lock()) self->UnloadCompleted(done);
    });
}

void MissionLoader::LoadCompleted(const Engine::AssetHandle<Engine::Scene>& done) {
    if (!done.Succeeded()) {
        Engine::Log::Error("Mission " + MissionName() + " could not be loaded: " + done.Error());
        // Not retried: the next Load asks again.
        wantLoaded = false;
        return;
    }
    isLoaded = true;
    loadedScene = done.Result();
    OnLoaded.Raise();
    // Serves an Unload requested during the load or by an OnLoaded handler.
    Advance();
}

void MissionLoader::UnloadCompleted(const Engine::AssetHandle<Engine::Scene>& done) {
    // A failed unload counts as done if the scene is no longer loaded anyway.
    if (!done.Succeeded() && loadedScene.IsLoaded()) {
        Engine::Log::Error("Mission " + MissionName() + " could not be unloaded: " + done.Error());
        // The wish goes back to the actual state, so the unload is not retried until Unload is
        // called again.
        wantLoaded = true;
        return;
    }
    isLoaded = false;
    OnUnloaded.Raise();
    Advance();
}

std::string MissionLoader::MissionName() const {
    return mission ? "'" + mission->Name() + "' (" + mission->MissionID + ")" : "(destroyed)";
}

} // namespace NorvixGames::MissionSystem
