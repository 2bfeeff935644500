#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A control that raises its click notice when clicked: a pointer that went down on it comes up
// over it.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    NoticeList<> OnClick;

    // Raises OnClick only while the button is active, enabled and interactable.
    // Returns whether it clicked.
    bool Click();

    void OnPointerClick(const PointerEventData& eventData) override;
    // The submit action clicks it as a pointer would.
    void OnSubmit() override { Click(); }
};

} // namespace Engine
