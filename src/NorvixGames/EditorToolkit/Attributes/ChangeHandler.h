#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// Names the method of the owning object to call when the field changes.
class ChangeHandler : public FieldDrawerAttribute {
public:
    static constexpr bool AllowMultiple = true;

    explicit ChangeHandler(std::string callbackMethodName) : callbackMethodName(std::move(callbackMethodName)) {}
    const std::string& CallbackMethodName() const { return callbackMethodName; }

private:
    std::string callbackMethodName;
};

} // namespace NorvixGames::EditorToolkit::Attributes
