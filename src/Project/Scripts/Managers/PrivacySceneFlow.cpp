/*
 * Registers LoadNextScene with the privacy manager before the first scene loads, so the callback
 * is in place by the time a consent step can finish.
 */
#include "Project/Scripts/Managers/PrivacySceneFlow.h"

#include "NorvixGames/Monetization/PrivacyManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/SceneManager.h"

namespace Project {

ENGINE_LOAD_HOOK(BeforeSceneLoad, &PrivacySceneFlow::Initialize);

void PrivacySceneFlow::Initialize() { NorvixGames::Monetization::PrivacyManager::SetNextSceneLoader(&LoadNextScene); }

void PrivacySceneFlow::LoadNextScene() {
    GameManager::ContinueGame();
    // Without a loader the scene is still reached, just not through the loading screen.
    if (auto* loader = SceneLoadManager::Instance()) loader->LoadScene(1);
    else Engine::SceneManager::LoadScene(1);
}

} // namespace Project
