/*
 * A MessageBase with fixed colours, black text on light blue.
 */
#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/MessageBase.h"

namespace NorvixGames::EditorToolkit::Attributes {

// Information.
class InfoMessage : public MessageBase {
public:
    // One per field, but it can share the field with other message kinds, which differ in type.
    explicit InfoMessage(std::string message) : MessageBase(std::move(message)) {}

    Engine::Color TextColor() const override { return {0.f, 0.f, 0.f, 1.f}; }
    Engine::Color BackgroundColor() const override { return {0.19f, 0.69f, 0.87f, 1.f}; }
};

} // namespace NorvixGames::EditorToolkit::Attributes
