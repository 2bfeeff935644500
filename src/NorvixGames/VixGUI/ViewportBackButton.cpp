/*
 * Turns a click into one step back from the screen above the button and keeps the button off until
 * that screen shows again. Awake wires the click; each click looks the screen up afresh and moves
 * the single show listener, kept by showToken, onto it.
 */
#include "NorvixGames/VixGUI/ViewportBackButton.h"

#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void ViewportBackButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (!button) button = GetSceneObject()->AddComponent<Engine::Button>();
    button->OnClick.AddListener(this, &ViewportBackButton::OnClicked);
}

void ViewportBackButton::OnDestroy() {
    if (button) button->OnClick.RemoveListener(this, &ViewportBackButton::OnClicked);
    if (screen) screen->OnShowStart().RemoveListener(showToken);
}

void ViewportBackButton::FollowScreen(UIScreen* target) {
    if (screen.Get() == target) return;
    if (screen) screen->OnShowStart().RemoveListener(showToken);
    showToken = 0;
    screen = target;
    // The lambda tests its Ref to this button before use, since the screen can show after the
    // button is destroyed.
    if (target)
        showToken = target->OnShowStart().AddListener([self = Engine::Ref<ViewportBackButton>(this)] {
            if (self && self->button) self->button->SetInteractable(true);
        });
}

void ViewportBackButton::OnClicked() {
    auto* target = GetComponentInParent<UIScreen>(true);
    // Before going back, so a show of the same screen during the back already re-enables it.
    FollowScreen(target);
    if (button) button->SetInteractable(false);
    if (target) target->BackPreviousScreen();
}

} // namespace NorvixGames::VixGUI
