#pragma once
#include "engine/math/Vector3.h"

namespace Content {

// The driving map: a road loop on open ground with a hill, a jump ramp, a bump, kerbs,
// buildings, the player on foot at the start and one car parked beside the player.
class MapScene {
public:
    static constexpr const char* Name = "MapScene";
    static constexpr int BuildIndex = 3;
    // On the south straight's verge, looking east along the road; the car waits ahead on the road.
    static constexpr Engine::Vector3 PlayerStart{-110.f, 1.f, -106.f};
    static constexpr float PlayerStartYaw = 90.f;
    static constexpr Engine::Vector3 CarPosition{-100.f, 0.6f, -102.f};
    static constexpr float CarYaw = 90.f;
    static constexpr float BumpX = -40.f;
};

} // namespace Content
