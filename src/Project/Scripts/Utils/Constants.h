#pragma once
#include <cstdint>
#include <string_view>

namespace Project {

class Constants {
public:
    // The input actions. A member's name is the axis or button name asked of the touch-input layer.
    enum class Input : int32_t {
        Horizontal = 0,
        Vertical = 1,
        Sprint = 2,
        Jump = 3,
        VehicleHandbrake = 4,
        VehicleBrake = 5,
        VehicleThrottle = 6,
        NextCamera = 7,
        SlowTime = 8,
        VehicleReset = 9,
        VehicleBounceMode = 10,
        VehicleWiper = 11,
        VehicleBlinkerLeft = 12,
        VehicleBlinkerRight = 13,
        VehicleHeadLight = 14,
        VehicleHazardLight = 15,
        PrimaryInteraction = 16,
        SecondaryInteraction = 17,
        VehicleDoorWindowDown = 18,
        VehicleDoorWindowUp = 19,
        VehicleDoorToggle = 20,
        VehicleGetOn = 21,
        VehicleGetOff = 22,
        VehicleChange = 23,
        VehicleCustomize = 24,
        VehicleDriftMode = 25,
        DroneMoveHorizontal = 26,
        DroneMoveVertical = 27,
        DroneMoveUpDown = 28,
        DroneLookHorizontal = 29,
        DroneLookVertical = 30,
        PhotoModeSubmit = 31,
        PhotoModePause = 32,
        PhotoModeReset = 33,
        PhotoModeToggleUI = 34,
        PhotoModeToggleGrid = 35,
        PhotoModeSwapSticker = 36,
        PhotoModeDeleteSticker = 37,
        PhotoModeFlipSticker = 38,
        PhotoModeModifier1 = 39,
        PhotoModeModifier2 = 40,
        VehicleRepair = 41,
    };

    static constexpr int InputCount = 42;

    // The member's name as written above; empty for a value that is no member.
    static std::string_view InputName(Input input);
};

} // namespace Project
