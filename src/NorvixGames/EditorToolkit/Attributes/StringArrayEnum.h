#pragma once
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// A text field chosen from a drop-down: of fixed values; of the values returned by the named
// static method of a class (IsStaticDynamic); or of the values returned by the named method of
// the owning object (IsDynamic).
class StringArrayEnum : public FieldDrawerAttribute {
public:
    explicit StringArrayEnum(std::vector<std::string> values) : values(std::move(values)) {}
    StringArrayEnum(const std::type_info& classType, std::string staticMethodName)
        : isStaticDynamic(true), staticClassType(&classType), methodName(std::move(staticMethodName)) {}
    explicit StringArrayEnum(std::string methodName) : isDynamic(true), methodName(std::move(methodName)) {}

    bool IsDynamic() const { return isDynamic; }
    bool IsStaticDynamic() const { return isStaticDynamic; }
    // Null unless the values come from a static method.
    const std::type_info* StaticClassType() const { return staticClassType; }
    const std::string& MethodName() const { return methodName; }

    const std::vector<std::string> values;

private:
    bool isDynamic = false;
    bool isStaticDynamic = false;
    const std::type_info* staticClassType = nullptr;
    std::string methodName;
};

} // namespace NorvixGames::EditorToolkit::Attributes
