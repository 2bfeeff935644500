/*
 * Gives the scene object the configured tag on OnPlay(); the tag it had before is not kept here.
 */
#include "NorvixGames/FlexAnimation/Animations/SceneObject_TagAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string SceneObject_TagAnimation::Title() const {
    return "SceneObject Tag (" + GetSceneObjectName() + ")";
}

void SceneObject_TagAnimation::OnPlay() {
    if (sceneObject) sceneObject->SetTag(tag);
}

} // namespace NorvixGames::FlexAnimation
