/*
 * Makes a click on the object's button leave the language screen through
 * LocalizationManager::HideLocalizationCanvas, from Awake until OnDestroy.
 */
#include "NorvixGames/VixGUI/Localization/LocalizationCanvasCloseButton.h"

#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void LocalizationCanvasCloseButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (!button) button = GetSceneObject()->AddComponent<Engine::Button>();
    // A lambda cannot be compared, so OnDestroy needs the returned token to remove it.
    token = button->OnClick.AddListener([] { LocalizationManager::HideLocalizationCanvas(); });
}

void LocalizationCanvasCloseButton::OnDestroy() {
    if (button) button->OnClick.RemoveListener(token);
}

} // namespace NorvixGames::VixGUI
