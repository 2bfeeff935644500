/*
 * A MessageBase with fixed colours, black text on green.
 */
#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/MessageBase.h"

namespace NorvixGames::EditorToolkit::Attributes {

// A success notice.
class SuccessMessage : public MessageBase {
public:
    // A second SuccessMessage on the same field makes FieldMarks::Add throw std::invalid_argument.
    explicit SuccessMessage(std::string message) : MessageBase(std::move(message)) {}

    Engine::Color TextColor() const override { return {0.f, 0.f, 0.f, 1.f}; }
    Engine::Color BackgroundColor() const override { return {0.f, 0.76f, 0.31f, 1.f}; }
};

} // namespace NorvixGames::EditorToolkit::Attributes
