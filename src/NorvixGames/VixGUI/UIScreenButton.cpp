/*
 * Turns a click into a change of viewport, building that viewport from the subclass's screen types
 * when it is first needed.
 */
#include "NorvixGames/VixGUI/UIScreenButton.h"

#include "NorvixGames/VixGUI/UIScreenNotFoundException.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void UIScreenButton::OnCreated() {
    button = GetComponent<Engine::Button>();
    if (button) button->OnClick.AddListener(this, &UIScreenButton::OnClicked);
}

void UIScreenButton::OnDestroy() {
    if (button) button->OnClick.RemoveListener(this, &UIScreenButton::OnClicked);
}

void UIScreenButton::OnClicked() {
    if (!viewport) {
        try {
            // Kept after the first success, so later clicks reopen the same Viewport object; a
            // throw leaves the pointer empty.
            viewport = Viewport::Create(0, ScreenTypes());
        } catch (const UIScreenNotFoundException& e) {
            Engine::Log::Exception(e);
            return;
        }
    }
    ViewportManager::ChangeViewport(viewport, true);
}

} // namespace NorvixGames::VixGUI
