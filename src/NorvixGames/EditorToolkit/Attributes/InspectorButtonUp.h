/*
 * Forwards its arguments to the protected InspectorButton constructor with the position fixed to
 * Up.
 */
#pragma once
#include "NorvixGames/EditorToolkit/Attributes/InspectorButton.h"

namespace NorvixGames::EditorToolkit::Attributes {

// The button above the field.
class InspectorButtonUp : public InspectorButton {
public:
    // FieldMarks::FindAll<InspectorButton> also returns this mark, and Position() then tells it
    // apart.
    InspectorButtonUp(std::string title, std::string method, std::vector<std::any> parameters = {},
                      bool registerUndo = false)
        : InspectorButton(InspectorButtonPosition::Up, std::move(title), std::move(method), std::move(parameters),
                          registerUndo) {}
};

} // namespace NorvixGames::EditorToolkit::Attributes
