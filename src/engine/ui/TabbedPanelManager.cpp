/*
 * Switches between panels by activating the current one and deactivating the rest. Bind gives each
 * tab a listener that captures its position and stores the token at the same position in tokens,
 * so both lists must stay aligned. A click runs OpenPanel, which updates the index, then the
 * panels, then raises the event.
 */
#include "engine/ui/TabbedPanelManager.h"

#include "engine/ui/Button.h"

namespace Engine {

void TabbedPanelManager::Awake() {
    if (currentPanelIndex < 0 || currentPanelIndex >= static_cast<int>(panels.size())) currentPanelIndex = 0;
    Bind();
    Show();
}

void TabbedPanelManager::OnDestroy() { Unbind(); }

void TabbedPanelManager::OpenPanel(int index) {
    if (index < 0 || index >= static_cast<int>(panels.size()) || index == currentPanelIndex) return;
    currentPanelIndex = index;
    Show();
    OnPanelChanged.Raise(index);
}

bool TabbedPanelManager::RemoveItem(int index) {
    if (index < 0 || index >= static_cast<int>(panels.size())) return false;
    // Has to precede the erase: tokens are matched to buttons by position, and erasing first would
    // shift the buttons.
    Unbind();
    panels.erase(panels.begin() + index);
    const int count = static_cast<int>(panels.size());
    // With item 2 of 4 current, removing 0 makes it 1; removing 2 leaves the index on the item
    // that followed.
    if (index < currentPanelIndex) --currentPanelIndex;
    else if (currentPanelIndex >= count) currentPanelIndex = count > 0 ? count - 1 : 0;
    Bind();
    Show();
    return true;
}

// Each tab opens its item by position, so the bindings are made again whenever the list changes.
void TabbedPanelManager::Bind() {
    Unbind();
    for (size_t i = 0; i < panels.size(); ++i) {
        auto* button = panels[i].tabButton.Get();
        // A missing button still takes a slot, with token 0, to keep positions aligned.
        tokens.push_back(button ? button->OnClick.AddListener([this, i] { OpenPanel(static_cast<int>(i)); }) : 0);
    }
}

void TabbedPanelManager::Unbind() {
    for (size_t i = 0; i < tokens.size() && i < panels.size(); ++i)
        if (auto* button = panels[i].tabButton.Get(); button && tokens[i]) button->OnClick.RemoveListener(tokens[i]);
    tokens.clear();
}

void TabbedPanelManager::Show() {
    for (size_t i = 0; i < panels.size(); ++i)
        if (auto* panel = panels[i].panel.Get()) panel->SetActive(static_cast<int>(i) == currentPanelIndex);
}

} // namespace Engine
