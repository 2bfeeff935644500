#pragma once
#include "engine/math/Vector3.h"

namespace Engine {
class SceneObject;
}
namespace NorvixGames::MissionSystem {
class Mission;
}

namespace Content {

// The built-in mission: drive the map's south straight through three checkpoints, for Credit.
// Its scene is loaded by address on top of the map.
class RoadMission {
public:
    static constexpr const char* SceneName = "RoadMissionScene";
    static constexpr const char* Address = "Missions/RoadMission";
    // Fixed, because it is the save key of the mission's completion.
    static constexpr const char* MissionID = "5f0c2a8e-3b1d-4c7a-9e62-d41b7a90c3f5";
    static constexpr int CreditReward = 500;
    static constexpr int CheckpointCount = 3;

    // The mission asset of the current runtime, made on first use.
    static NorvixGames::MissionSystem::Mission* Asset();
    // Where the checkpoints stand, on the road's centreline in driving order.
    static Engine::Vector3 CheckpointPosition(int index);
    // The map's part of the mission: the loader of the selected mission and the mission buttons.
    static void AddToMap();
};

} // namespace Content
