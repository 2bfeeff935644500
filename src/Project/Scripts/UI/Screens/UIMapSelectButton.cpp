/*
 * Hooks the button on the same object to LoadMap, which checks the scene name, the loader and a
 * running load before it touches the game or asks for an ad.
 */
#include "Project/Scripts/UI/Screens/UIMapSelectButton.h"

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace Project {

void UIMapSelectButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener(this, &UIMapSelectButton::LoadMap);
    else Engine::Log::Error("'" + Name() + "' needs a button on its object.");
}

void UIMapSelectButton::LoadMap() {
    if (!Engine::SceneRegistry::Has(mapName)) {
        Engine::Log::Error("Map '" + mapName + "' is not a scene of the build.");
        return;
    }
    auto* loader = SceneLoadManager::Instance();
    if (!loader) {
        Engine::Log::Error("No scene loader to load map '" + mapName + "'.");
        return;
    }
    if (loader->IsLoading()) return;
    // The checks all lie above this line, so a refused tap leaves a paused game paused and asks
    // for no ad.
    GameManager::ContinueGame();
    NorvixGames::Monetization::GlobalInterstitialAdManager::Show();
    loader->LoadScene(mapName);
}

} // namespace Project
