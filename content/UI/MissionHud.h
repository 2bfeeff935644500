#pragma once

namespace NorvixGames::MissionSystem {
class Mission;
class MissionBehaviour;
}

namespace Content {

// The small mission HUD: on the map, the select, restart and exit buttons with the mission's
// saved state; in the mission's own scene, its progress bar and count.
class MissionHud {
public:
    static constexpr const char* CanvasName = "MissionHud";
    // The mission scene's own progress HUD.
    static constexpr const char* ProgressCanvasName = "MissionProgressHud";
    static constexpr float ButtonWidth = 200.f;
    static constexpr float ButtonHeight = 44.f;
    static constexpr float Margin = 16.f;

    enum class Row { Select = 0, Restart = 1, Exit = 2, State = 3 };
    // The screen point (pixels, origin bottom-left) at the centre of a row of the map HUD.
    static float RowCenterX();
    static float RowCenterY(Row row);

    static void BuildMapHud(NorvixGames::MissionSystem::Mission* mission);
    static void BuildMissionHud(NorvixGames::MissionSystem::MissionBehaviour* mission);
};

} // namespace Content
