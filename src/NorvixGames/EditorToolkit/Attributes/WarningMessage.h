/*
 * A MessageBase with fixed colours, black text on amber.
 */
#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/MessageBase.h"

namespace NorvixGames::EditorToolkit::Attributes {

// A warning.
class WarningMessage : public MessageBase {
public:
    // The text is moved into the base and read back through Text().
    explicit WarningMessage(std::string message) : MessageBase(std::move(message)) {}

    Engine::Color TextColor() const override { return {0.f, 0.f, 0.f, 1.f}; }
    Engine::Color BackgroundColor() const override { return {0.97f, 0.71f, 0.19f, 1.f}; }
};

} // namespace NorvixGames::EditorToolkit::Attributes
