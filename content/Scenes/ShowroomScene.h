#pragma once
#include "engine/math/Vector3.h"

namespace Content {

// The showroom: a lit hall where the selected car stands on a turntable under the menus, the
// player on foot beside it, and the garage's exit with the map-selection area in front of it.
class ShowroomScene {
public:
    static constexpr const char* Name = "ShowroomScene";
    static constexpr int BuildIndex = 2;
    // The car faces the exit, which opens in the hall's south wall.
    static constexpr Engine::Vector3 CarPosition{0.f, 0.75f, 4.f};
    static constexpr float CarYaw = 180.f;
    // While the main menu shows the car.
    static constexpr float TurntableDegreesPerSecond = 12.f;
    static constexpr Engine::Vector3 PlayerStart{5.f, 1.f, 1.f};
    static constexpr float PlayerStartYaw = -70.f;
    static constexpr Engine::Vector3 MapSelectionPosition{0.f, 1.f, -22.f};
    static constexpr Engine::Vector3 MapSelectionSize{8.f, 3.f, 8.f};
    static constexpr float HallHalfSize = 15.f;
    static constexpr float ExitHalfWidth = 4.f;
    static constexpr const char* GuidanceCanvasName = "GarageNavigation";
};

} // namespace Content
