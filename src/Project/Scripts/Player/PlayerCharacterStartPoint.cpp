/*
 * Places the walking body at this object's pose before activating the player, so the player does
 * not become active at the old place. Without a player it does nothing.
 */
#include "Project/Scripts/Player/PlayerCharacterStartPoint.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Project {

void PlayerCharacterStartPoint::Respawn() {
    auto* player = GameManager::Player();
    if (!player) return;
    player->Transport(GetTransform()->Position(), GetTransform()->Rotation());
    player->GetSceneObject()->SetActive(true);
}

} // namespace Project
