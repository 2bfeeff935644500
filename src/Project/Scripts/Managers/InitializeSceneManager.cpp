/*
 * Asks the loader for the scene at build index 1 on Start; without a loader it logs an error and
 * the scene stays.
 */
#include "Project/Scripts/Managers/InitializeSceneManager.h"

#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "engine/core/Log.h"

void InitializeSceneManager::Start() {
    auto* loader = Project::SceneLoadManager::Instance();
    if (!loader) {
        Engine::Log::Error("InitializeSceneManager: there is no SceneLoadManager.");
        return;
    }
    loader->LoadScene(1);
}
