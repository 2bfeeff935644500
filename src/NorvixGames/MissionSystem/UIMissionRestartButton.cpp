/*
 * Binds a button click to a reload of the selected mission through its loader. The listener is
 * added in Awake and removed in OnDestroy.
 */
#include "NorvixGames/MissionSystem/UIMissionRestartButton.h"

#include "NorvixGames/MissionSystem/MissionExtensions.h"
#include "NorvixGames/MissionSystem/MissionLoader.h"
#include "NorvixGames/MissionSystem/MissionSelectManager.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::MissionSystem {

void UIMissionRestartButton::Awake() {
    button = GetComponent<Engine::Button>();
    // An object without a button gets one, so the click can be bound either way.
    if (!button) button = GetSceneObject()->AddComponent<Engine::Button>();
    button->OnClick.AddListener(this, &UIMissionRestartButton::OnClicked);
}

void UIMissionRestartButton::OnDestroy() {
    if (button) button->OnClick.RemoveListener(this, &UIMissionRestartButton::OnClicked);
}

void UIMissionRestartButton::OnClicked() {
    if (!MissionSelectManager::HasSelection()) return;
    // The selection stays as it is, so no select event is raised.
    MissionExtensions::GetLoader(MissionSelectManager::SelectedMission()).Reload();
}

} // namespace NorvixGames::MissionSystem
