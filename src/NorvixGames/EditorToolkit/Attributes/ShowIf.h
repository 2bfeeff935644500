#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// Show the field only when the named field is set.
class ShowIf : public FieldDrawerAttribute {
public:
    static constexpr bool AllowMultiple = true;

    explicit ShowIf(std::string conditionField) : conditionFieldName(std::move(conditionField)) {}

    const std::string conditionFieldName;
};

} // namespace NorvixGames::EditorToolkit::Attributes
