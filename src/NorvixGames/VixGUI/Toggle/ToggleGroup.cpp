/*
 * Gathers the child toggles at creation, settles one of them as active, then lets their switch
 * notices drive later changes. SetOption only switches a toggle on; activeOption moves when that
 * toggle's notice reaches OnOptionSwitchOn. When no toggle is left on, OnOptionSwitchOff lights
 * the last active one again.
 */
#include "NorvixGames/VixGUI/Toggle/ToggleGroup.h"

#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

int ToggleGroup::ActiveOption() const {
    if (!activeOption) return -1;
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i] == activeOption) return static_cast<int>(i);
    return -1;
}

void ToggleGroup::SetOption(int option) {
    if (auto& toggle = options.at(static_cast<size_t>(option))) toggle->SetOn(true);
}

Toggle* ToggleGroup::FirstOn() const {
    for (auto& option : options)
        if (option && option->IsOn()) return option.Get();
    return nullptr;
}

void ToggleGroup::Awake() {
    options.clear();
    for (auto* toggle : GetComponentsInChildren<Toggle>()) options.emplace_back(toggle);
    if (options.empty()) return;
    activeOption = FirstOn();
    if (!activeOption) activeOption = options.front();
    for (auto& option : options)
        if (option) option->SetOn(option == activeOption);
    // Listening starts after the starting states are set, so settling them raises no
    // OnOptionChanged.
    for (auto& option : options) {
        option->onSwitchOn.AddListener(this, &ToggleGroup::OnOptionSwitchOn);
        option->onSwitchOff.AddListener(this, &ToggleGroup::OnOptionSwitchOff);
    }
}

void ToggleGroup::OnDestroy() {
    for (auto& option : options) {
        if (!option) continue;
        option->onSwitchOn.RemoveListener(this, &ToggleGroup::OnOptionSwitchOn);
        option->onSwitchOff.RemoveListener(this, &ToggleGroup::OnOptionSwitchOff);
    }
}

void ToggleGroup::OnOptionSwitchOn() {
    // A switch-off notice from the old toggle ends at the FirstOn test, because the new one is
    // already on.
    if (activeOption) activeOption->SetOn(false);
    activeOption = FirstOn();
    OnOptionChanged.Raise(ActiveOption());
}

void ToggleGroup::OnOptionSwitchOff() {
    if (FirstOn()) return;
    Toggle* again = activeOption ? activeOption.Get() : (options.empty() ? nullptr : options.front().Get());
    // Cleared before SetOn, or OnOptionSwitchOn would take this same toggle for the old one and
    // switch it off again.
    activeOption = nullptr;
    if (again) again->SetOn(true);
}

} // namespace NorvixGames::VixGUI
