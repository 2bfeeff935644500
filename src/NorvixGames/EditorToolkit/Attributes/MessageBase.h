#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"
#include "engine/math/Color.h"

namespace NorvixGames::EditorToolkit::Attributes {

// A coloured message box shown with the field.
class MessageBase : public FieldDrawerAttribute {
public:
    explicit MessageBase(std::string message) : message(std::move(message)) {}

    // The message itself (a class named Message cannot also have a member named Message).
    const std::string& Text() const { return message; }
    virtual Engine::Color TextColor() const = 0;
    virtual Engine::Color BackgroundColor() const = 0;

private:
    std::string message;
};

} // namespace NorvixGames::EditorToolkit::Attributes
