#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A control that raises its click notice when clicked.
class Button : public Selectable {
public:
    NoticeList<> OnClick;

    // A pointer click: raises OnClick only while the button is active, enabled and interactable.
    // Returns whether it clicked.
    bool Click();
};

} // namespace Engine
