/*
 * Collects the tabs at creation and listens to each one. When a tab reports that it is on, the
 * previously active tab is switched off and the active one is looked up again.
 */
#include "NorvixGames/VixGUI/TabButton/TabButtonGroup.h"

#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

TabButton* TabButtonGroup::FirstOn() const {
    for (auto& tab : tabButtons)
        if (tab && tab->IsOn()) return tab.Get();
    return nullptr;
}

void TabButtonGroup::Awake() {
    tabButtons.clear();
    tokens.clear();
    for (auto* tab : GetComponentsInChildren<TabButton>(true)) {
        tabButtons.emplace_back(tab);
        // Each token shares its index with its tab, which OnDestroy relies on to unsubscribe.
        tokens.push_back(tab->OnStateChange.Add([this, ref = Engine::Ref<TabButton>(tab)] {
            if (ref) OnTabStateChanged(ref.Get());
        }));
    }
    // Tabs are created before this group, so their initial notices can already be over; the flags
    // are read instead.
    activeTabButton = FirstOn();
}

void TabButtonGroup::OnDestroy() {
    for (size_t i = 0; i < tabButtons.size(); ++i)
        if (tabButtons[i]) tabButtons[i]->OnStateChange.Remove(tokens[i]);
}

void TabButtonGroup::OnTabStateChanged(TabButton* changed) {
    if (changed == activeTabButton.Get()) return;
    // A tab that stays off leaves the active one alone.
    if (!changed->IsOn()) return;
    // The old tab goes off before the lookup, as FirstOn could otherwise return it again. The
    // silent call also keeps this handler from being entered a second time.
    if (activeTabButton && activeTabButton->IsOn()) activeTabButton->SetStateWithoutNotify(false);
    activeTabButton = FirstOn();
}

} // namespace NorvixGames::VixGUI
