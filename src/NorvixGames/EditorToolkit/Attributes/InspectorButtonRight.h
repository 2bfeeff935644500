/*
 * Forwards its arguments to the protected InspectorButton constructor with the position fixed to
 * Right.
 */
#pragma once
#include "NorvixGames/EditorToolkit/Attributes/InspectorButton.h"

namespace NorvixGames::EditorToolkit::Attributes {

// The button right of the field.
class InspectorButtonRight : public InspectorButton {
public:
    // The strings and parameters are taken by value and moved on, so the mark owns them.
    InspectorButtonRight(std::string title, std::string method, std::vector<std::any> parameters = {},
                         bool registerUndo = false)
        : InspectorButton(InspectorButtonPosition::Right, std::move(title), std::move(method), std::move(parameters),
                          registerUndo) {}
};

} // namespace NorvixGames::EditorToolkit::Attributes
