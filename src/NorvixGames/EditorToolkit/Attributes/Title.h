#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// A heading drawn above the field.
class Title : public FieldDrawerAttribute {
public:
    explicit Title(std::string text) : Text(std::move(text)) {}

    std::string Text;
};

} // namespace NorvixGames::EditorToolkit::Attributes
