/*
 * Subscribes to the object's button on Awake and reads `link` at the click, so a link changed in
 * between is the one opened.
 */
#include "NorvixGames/VixGUI/Controls/OpenURLButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {

void OpenURLButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener(this, &OpenURLButton::OnClicked);
}

void OpenURLButton::OnClicked() {
    Engine::Application::OpenURL(link);
}

} // namespace NorvixGames::VixGUI
