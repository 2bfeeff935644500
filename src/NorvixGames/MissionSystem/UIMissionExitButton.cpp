/*
 * Binds a button click to leaving the selected mission. The button is taken from the same object,
 * or added there when it has none.
 */
#include "NorvixGames/MissionSystem/UIMissionExitButton.h"

#include "NorvixGames/MissionSystem/MissionExtensions.h"
#include "NorvixGames/MissionSystem/MissionLoader.h"
#include "NorvixGames/MissionSystem/MissionSelectManager.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::MissionSystem {

void UIMissionExitButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (!button) button = GetSceneObject()->AddComponent<Engine::Button>();
    button->OnClick.AddListener(this, &UIMissionExitButton::OnClicked);
}

void UIMissionExitButton::OnDestroy() {
    if (button) button->OnClick.RemoveListener(this, &UIMissionExitButton::OnClicked);
}

void UIMissionExitButton::OnClicked() {
    // A second click after the selection is cleared does nothing.
    if (!MissionSelectManager::HasSelection()) return;
    // The unload comes first: the loader is found through the selection, which the next line
    // clears.
    MissionExtensions::GetLoader(MissionSelectManager::SelectedMission()).Unload();
    MissionSelectManager::Select(nullptr);
}

} // namespace NorvixGames::MissionSystem
