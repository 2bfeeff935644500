/*
 * Hooks the quit call to the object's button on Awake; an object without a button gets no hook.
 */
#include "NorvixGames/VixGUI/Controls/ApplicationQuitButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {

void ApplicationQuitButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener([] { Engine::Application::Quit(); });
}

} // namespace NorvixGames::VixGUI
