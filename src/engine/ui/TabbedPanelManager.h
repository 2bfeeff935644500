#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Engine {

class Button;

// The controls-pack tab panels: an ordered list of items, each a panel object and the tab button
// that opens it. Exactly the current item's panel is active.
class TabbedPanelManager : public Behaviour {
public:
    struct PanelItem {
        Ref<SceneObject> panel;
        Ref<Button> tabButton;
    };

    // Scene data: the items in order, and the one opened first.
    std::vector<PanelItem> panels;
    int currentPanelIndex = 0;

    // Raised with the new index after the open panel changed.
    Event<int> OnPanelChanged;

    int CurrentIndex() const { return currentPanelIndex; }
    const std::vector<PanelItem>& Panels() const { return panels; }

    // An index outside the list changes nothing; the open one changes nothing either.
    void OpenPanel(int index);
    // Removes the item from the list only (its objects stay as they are); a later current item
    // keeps being current. False when the index names no item.
    bool RemoveItem(int index);

    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void Unbind();
    void Show();

    std::vector<Event<>::Token> tokens;
};

} // namespace Engine
