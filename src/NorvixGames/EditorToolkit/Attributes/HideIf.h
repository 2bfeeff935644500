#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// Hide the field when the named field is set.
class HideIf : public FieldDrawerAttribute {
public:
    static constexpr bool AllowMultiple = true;

    explicit HideIf(std::string conditionField) : conditionFieldName(std::move(conditionField)) {}

    const std::string conditionFieldName;
};

} // namespace NorvixGames::EditorToolkit::Attributes
