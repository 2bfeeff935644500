/*
 * A MessageBase with fixed colours, black text on red.
 */
#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/MessageBase.h"

namespace NorvixGames::EditorToolkit::Attributes {

// A danger notice.
class DangerMessage : public MessageBase {
public:
    // AllowMultiple stays false from the base, so FieldMarks::Add takes one DangerMessage per
    // field.
    explicit DangerMessage(std::string message) : MessageBase(std::move(message)) {}

    Engine::Color TextColor() const override { return {0.f, 0.f, 0.f, 1.f}; }
    Engine::Color BackgroundColor() const override { return {0.97f, 0.26f, 0.26f, 1.f}; }
};

} // namespace NorvixGames::EditorToolkit::Attributes
