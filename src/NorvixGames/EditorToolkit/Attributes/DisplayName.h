#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// The label shown instead of the field name.
class DisplayName : public FieldDrawerAttribute {
public:
    explicit DisplayName(std::string name) : name(std::move(name)) {}
    const std::string& Name() const { return name; }

private:
    std::string name;
};

} // namespace NorvixGames::EditorToolkit::Attributes
