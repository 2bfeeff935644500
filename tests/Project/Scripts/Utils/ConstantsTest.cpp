/*
 * Pins the text name and the numeric value of each input constant, and checks that values outside
 * the enum give an empty name.
 */
#include <gtest/gtest.h>

#include <string>

#include "Project/Scripts/Utils/Constants.h"

using Project::Constants;

namespace {

// The names are what the on-screen controls register under: one letter off and a control is dead.
TEST(ConstantsTest, InputNamesAreTheMemberNamesInValueOrder) {
    // The position in this array is the enum value, so an input inserted in the middle shifts all
    // that follow and fails from that point on.
    const char* expected[] = {
        "Horizontal", "Vertical", "Sprint", "Jump", "VehicleHandbrake", "VehicleBrake", "VehicleThrottle",
        "NextCamera", "SlowTime", "VehicleReset", "VehicleBounceMode", "VehicleWiper", "VehicleBlinkerLeft",
        "VehicleBlinkerRight", "VehicleHeadLight", "VehicleHazardLight", "PrimaryInteraction",
        "SecondaryInteraction", "VehicleDoorWindowDown", "VehicleDoorWindowUp", "VehicleDoorToggle",
        "VehicleGetOn", "VehicleGetOff", "VehicleChange", "VehicleCustomize", "VehicleDriftMode",
        "DroneMoveHorizontal", "DroneMoveVertical", "DroneMoveUpDown", "DroneLookHorizontal",
        "DroneLookVertical", "PhotoModeSubmit", "PhotoModePause", "PhotoModeReset", "PhotoModeToggleUI",
        "PhotoModeToggleGrid", "PhotoModeSwapSticker", "PhotoModeDeleteSticker", "PhotoModeFlipSticker",
        "PhotoModeModifier1", "PhotoModeModifier2", "VehicleRepair"};
    // An ASSERT and not an EXPECT: with a larger count the loop below would read past the end of
    // the array.
    ASSERT_EQ(Constants::InputCount, 42);
    for (int i = 0; i < Constants::InputCount; ++i)
        EXPECT_EQ(Constants::InputName(static_cast<Constants::Input>(i)), expected[i]) << "value " << i;
    EXPECT_EQ(Constants::InputName(Constants::Input::VehicleDoorToggle), "VehicleDoorToggle");
    // The last value is one less than the count of 42, as the values start at 0.
    EXPECT_EQ(static_cast<int>(Constants::Input::VehicleRepair), 41);
}

TEST(ConstantsTest, ValuesOutsideTheEnumHaveNoName) {
    // 42 is the first value past the end and -1 the last one before the start.
    EXPECT_TRUE(Constants::InputName(static_cast<Constants::Input>(42)).empty());
    EXPECT_TRUE(Constants::InputName(static_cast<Constants::Input>(-1)).empty());
}

} // namespace
