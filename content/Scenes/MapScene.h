#pragma once
#include "engine/math/Vector3.h"

namespace Content {

// The driving map: a road loop on open ground with a hill, a jump ramp, a bump, kerbs,
// buildings, the player on foot at the start, the garage's selected car spawned beside the
// player and road traffic on both lanes.
class MapScene {
public:
    static constexpr const char* Name = "MapScene";
    static constexpr int BuildIndex = 3;
    // Beside the south straight, looking east along it; the car waits ahead in a lay-by off the
    // road, clear of the traffic's lanes.
    static constexpr Engine::Vector3 PlayerStart{-125.f, 1.f, -112.5f};
    static constexpr float PlayerStartYaw = 90.f;
    static constexpr Engine::Vector3 CarPosition{-115.f, 0.6f, -108.5f};
    static constexpr float CarYaw = 90.f;
    static constexpr float BumpX = -40.f;
    static constexpr const char* TrafficCarAddress = "Traffic/Car";
    // Traffic cars at density 1; the pool holds twice as many.
    static constexpr int TrafficCount = 12;
};

} // namespace Content
