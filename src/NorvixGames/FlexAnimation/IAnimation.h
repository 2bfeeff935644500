#pragma once
#include <string>
#include <string_view>

namespace NorvixGames::FlexAnimation {

// One step of an animator's list.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    // Heading of the step in the editor's step list.
    virtual std::string Title() const = 0;
    // Entry of the step kind in the editor's add-step menu ("Group/Name"); each kind declares its own.
    static std::string_view MenuPath() { return ""; }
};

} // namespace NorvixGames::FlexAnimation
