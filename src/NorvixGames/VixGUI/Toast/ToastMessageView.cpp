/*
 * Fills in the text and schedules the whole toast object for destruction after the duration, even
 * when there is no text element.
 */
#include "NorvixGames/VixGUI/Toast/ToastMessageView.h"

#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void ToastMessageView::Initialize(const std::string& message, float duration) {
    if (messageText) messageText->SetText(message);
    Engine::Object::Destroy(GetSceneObject(), duration);
}

} // namespace NorvixGames::VixGUI
