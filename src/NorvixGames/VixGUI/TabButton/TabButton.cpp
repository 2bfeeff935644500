/*
 * Keeps a tab's flag, state objects and panel in step. Clicks take the notifying path, SetState,
 * while SetStateWithoutNotify lets a group switch a tab off silently.
 */
#include "NorvixGames/VixGUI/TabButton/TabButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void TabButton::SetState(bool value) {
    SetStateWithoutNotify(value);
    OnStateChange.Raise();
}

void TabButton::SetStateWithoutNotify(bool value) {
    // An unchanged state skips the visuals, yet SetState still raises its notice afterwards.
    if (value == isOn) return;
    isOn = value;
    UpdateVisuals();
}

void TabButton::UpdateVisuals() {
    if (onState) onState->SetActive(isOn);
    if (offState) offState->SetActive(!isOn);
    if (!tabPanel) return;
    if (isOn)
        tabPanel->Show();
    else
        tabPanel->Hide();
}

void TabButton::Awake() {
    if (!onState) Engine::Log::Error("'" + Name() + "' has no on-state object.");
    if (!offState) Engine::Log::Error("'" + Name() + "' has no off-state object.");
    // The flag is already true here, so this call only raises OnStateChange.
    if (isOn) SetState(true);
    // Needed as a direct call: the initial state never gets past the equality check in
    // SetStateWithoutNotify.
    UpdateVisuals();
    button = GetComponent<Engine::Button>();
    if (!button) button = GetSceneObject()->AddComponent<Engine::Button>();
    button->OnClick.AddListener(this, &TabButton::OnClicked);
}

void TabButton::OnDestroy() {
    if (button) button->OnClick.RemoveListener(this, &TabButton::OnClicked);
}

} // namespace NorvixGames::VixGUI
