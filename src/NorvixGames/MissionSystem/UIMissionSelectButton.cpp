/*
 * Binds a button click to the selection of one mission; loading it is left to the subscribers of
 * the select event.
 */
#include "NorvixGames/MissionSystem/UIMissionSelectButton.h"

#include "NorvixGames/MissionSystem/Mission.h"
#include "NorvixGames/MissionSystem/MissionSelectManager.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::MissionSystem {

void UIMissionSelectButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (!button) button = GetSceneObject()->AddComponent<Engine::Button>();
    button->OnClick.AddListener(this, &UIMissionSelectButton::OnClicked);
}

void UIMissionSelectButton::OnDestroy() {
    if (button) button->OnClick.RemoveListener(this, &UIMissionSelectButton::OnClicked);
}

void UIMissionSelectButton::OnClicked() {
    // An unset mission clears the selection, and the event is raised all the same.
    MissionSelectManager::Select(mission.Get());
}

} // namespace NorvixGames::MissionSystem
