/*
 * A MessageBase with fixed colours, white text on dark grey.
 */
#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/MessageBase.h"

namespace NorvixGames::EditorToolkit::Attributes {

// A plain note.
class Message : public MessageBase {
public:
    // FieldMarks::Find<MessageBase> matches this kind too, as it casts to the base.
    explicit Message(std::string message) : MessageBase(std::move(message)) {}

    Engine::Color TextColor() const override { return {1.f, 1.f, 1.f, 1.f}; }
    Engine::Color BackgroundColor() const override { return {0.19f, 0.19f, 0.19f, 1.f}; }
};

} // namespace NorvixGames::EditorToolkit::Attributes
