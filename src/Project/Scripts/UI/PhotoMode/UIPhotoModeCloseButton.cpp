/*
 * Turns a click on the object's button into leaving the photo mode; without a button, or without a
 * game manager, nothing happens.
 */
#include "Project/Scripts/UI/PhotoMode/UIPhotoModeCloseButton.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Project {

void UIPhotoModeCloseButton::Awake() {
    if (auto* button = GetSceneObject()->GetComponent<Engine::Button>())
        button->OnClick.AddListener(this, &UIPhotoModeCloseButton::Share);
}

void UIPhotoModeCloseButton::Share() {
    if (auto* game = GameManager::Instance()) game->SetPhotoMode(false, nullptr);
}

} // namespace Project
