#pragma once
#include <vector>

#include "NorvixGames/VixGUI/TabButton/TabButton.h"
#include "engine/core/Component.h"

namespace NorvixGames::VixGUI {

// Keeps at most one of the tab buttons on its object and all its descendants on: a tab that is
// switched on turns the previously active one off without notice.
class TabButtonGroup : public Engine::Behaviour {
public:
    const std::vector<Engine::Ref<TabButton>>& TabButtons() const { return tabButtons; }
    TabButton* ActiveTabButton() const { return activeTabButton.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnTabStateChanged(TabButton* changed);
    TabButton* FirstOn() const;

    std::vector<Engine::Ref<TabButton>> tabButtons;
    std::vector<Engine::Event<>::Token> tokens;
    Engine::Ref<TabButton> activeTabButton;
};

} // namespace NorvixGames::VixGUI
