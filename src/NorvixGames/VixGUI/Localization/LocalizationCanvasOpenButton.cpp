/*
 * Makes a click on the object's button open the language screen through
 * LocalizationManager::ShowLocalizationCanvas, from Awake until OnDestroy.
 */
#include "NorvixGames/VixGUI/Localization/LocalizationCanvasOpenButton.h"

#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void LocalizationCanvasOpenButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (!button) button = GetSceneObject()->AddComponent<Engine::Button>();
    // The token is the only handle on this lambda, and OnDestroy removes the listener by it.
    token = button->OnClick.AddListener([] { LocalizationManager::ShowLocalizationCanvas(); });
}

void LocalizationCanvasOpenButton::OnDestroy() {
    if (button) button->OnClick.RemoveListener(token);
}

} // namespace NorvixGames::VixGUI
