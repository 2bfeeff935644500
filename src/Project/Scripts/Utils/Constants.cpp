/*
 * Turns an input action into its name by using the enum value as an index into a constant table.
 */
#include "Project/Scripts/Utils/Constants.h"

#include <array>

namespace Project {

namespace {
// The order has to follow the enum values, since position is the only link: VehicleReset is 9 and
// its name is the tenth entry. Too many names do not compile, but too few do, and leave empty
// names at the end.
constexpr std::array<std::string_view, Constants::InputCount> inputNames{
    "Horizontal",
    "Vertical",
    "Sprint",
    "Jump",
    "VehicleHandbrake",
    "VehicleBrake",
    "VehicleThrottle",
    "NextCamera",
    "SlowTime",
    "VehicleReset",
    "VehicleBounceMode",
    "VehicleWiper",
    "VehicleBlinkerLeft",
    "VehicleBlinkerRight",
    "VehicleHeadLight",
    "VehicleHazardLight",
    "PrimaryInteraction",
    "SecondaryInteraction",
    "VehicleDoorWindowDown",
    "VehicleDoorWindowUp",
    "VehicleDoorToggle",
    "VehicleGetOn",
    "VehicleGetOff",
    "VehicleChange",
    "VehicleCustomize",
    "VehicleDriftMode",
    "DroneMoveHorizontal",
    "DroneMoveVertical",
    "DroneMoveUpDown",
    "DroneLookHorizontal",
    "DroneLookVertical",
    "PhotoModeSubmit",
    "PhotoModePause",
    "PhotoModeReset",
    "PhotoModeToggleUI",
    "PhotoModeToggleGrid",
    "PhotoModeSwapSticker",
    "PhotoModeDeleteSticker",
    "PhotoModeFlipSticker",
    "PhotoModeModifier1",
    "PhotoModeModifier2",
    "VehicleRepair",
};
} // namespace

std::string_view Constants::InputName(Input input) {
    const auto index = static_cast<int32_t>(input);
    // A cast can produce a value outside the enum, so both ends are checked before indexing; -1 or
    // 42 gives an empty view.
    if (index < 0 || index >= InputCount) return {};
    return inputNames[static_cast<size_t>(index)];
}

} // namespace Project
