/*
 * Forwards its arguments to the protected InspectorButton constructor with the position fixed to
 * Left.
 */
#pragma once
#include "NorvixGames/EditorToolkit/Attributes/InspectorButton.h"

namespace NorvixGames::EditorToolkit::Attributes {

// The button left of the field.
class InspectorButtonLeft : public InspectorButton {
public:
    // Without parameters the list is empty; AllowMultiple is inherited as true, so a field may
    // have several.
    InspectorButtonLeft(std::string title, std::string method, std::vector<std::any> parameters = {},
                        bool registerUndo = false)
        : InspectorButton(InspectorButtonPosition::Left, std::move(title), std::move(method), std::move(parameters),
                          registerUndo) {}
};

} // namespace NorvixGames::EditorToolkit::Attributes
