/*
 * Applies `setActive` to the scene object on OnPlay(), so one step type serves for both showing
 * and hiding.
 */
#include "NorvixGames/FlexAnimation/Animations/SceneObject_SetActiveAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string SceneObject_SetActiveAnimation::Title() const {
    return "SceneObject SetActive (" + GetSceneObjectName() + ")";
}

void SceneObject_SetActiveAnimation::OnPlay() {
    if (sceneObject) sceneObject->SetActive(setActive);
}

} // namespace NorvixGames::FlexAnimation
