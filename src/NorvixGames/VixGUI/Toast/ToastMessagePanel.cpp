/*
 * Registers with the toast manager while enabled and turns each message into a fresh copy of the
 * template under the layout group. The copy takes care of its own removal.
 */
#include "NorvixGames/VixGUI/Toast/ToastMessagePanel.h"

#include <cmath>

#include "NorvixGames/Utilities/SceneObjectExtensions.h"
#include "NorvixGames/VixGUI/Toast/ToastManager.h"
#include "NorvixGames/VixGUI/Toast/ToastMessageView.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void ToastMessagePanel::Awake() {
    // Only a template living in the scene has to be hidden; a stored one is left untouched.
    if (messageTemplate && !Utilities::SceneObjectExtensions::IsTemplate(messageTemplate->GetSceneObject()))
        messageTemplate->GetSceneObject()->SetActive(false);
}

void ToastMessagePanel::OnEnable() { ToastManager::RegisterPanel(this); }
void ToastMessagePanel::OnDisable() { ToastManager::UnregisterPanel(this); }

void ToastMessagePanel::ShowMessage(const std::string& message, float duration) {
    // The negated comparison also rejects NaN, which compares false with everything; isfinite
    // rejects infinity.
    if (!(duration > 0.f) || !std::isfinite(duration) || !messageTemplate || !messageContent) return;
    auto* copy = Engine::SceneObject::Instantiate(messageTemplate.Get(), messageContent->GetSceneObject());
    copy->Initialize(message, duration);
    // Activated last, since a copy of a hidden template starts hidden, and by now its text is set.
    copy->GetSceneObject()->SetActive(true);
}

} // namespace NorvixGames::VixGUI
