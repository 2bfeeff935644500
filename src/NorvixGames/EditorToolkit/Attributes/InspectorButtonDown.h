/*
 * Forwards its arguments to the protected InspectorButton constructor with the position fixed to
 * Down.
 */
#pragma once
#include "NorvixGames/EditorToolkit/Attributes/InspectorButton.h"

namespace NorvixGames::EditorToolkit::Attributes {

// The button below the field.
class InspectorButtonDown : public InspectorButton {
public:
    // registerUndo is accepted and passed on, but the base does not store it.
    InspectorButtonDown(std::string title, std::string method, std::vector<std::any> parameters = {},
                        bool registerUndo = false)
        : InspectorButton(InspectorButtonPosition::Down, std::move(title), std::move(method), std::move(parameters),
                          registerUndo) {}
};

} // namespace NorvixGames::EditorToolkit::Attributes
