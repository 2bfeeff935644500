#pragma once
#include "engine/core/Event.h"

namespace NorvixGames::MissionSystem {

class Mission;

// The mission the player chose, for the whole run.
class MissionSelectManager {
public:
    static Mission* SelectedMission();
    // A selected mission that is still a live asset.
    static bool HasSelection() { return SelectedMission() != nullptr; }
    // Raised on every Select, also of the same mission or of none.
    static Engine::Event<>& OnMissionSelect();

    static void Select(Mission* mission);
    // Start-up, before the splash screen: nothing selected.
    static void InitializeOnLoad();
};

} // namespace NorvixGames::MissionSystem
