#pragma once

namespace Content {

// The game's screens in "UIScene", one builder per content file.
void BuildMenuScreens();    // main menu, map select, exit dialog, tutorial, daily spin, car repair
void BuildSettingsScreen(); // the settings tabs with every option control
void BuildPauseScreens();   // pause and weather
void BuildPlayScreen();     // the play screen with its HUD and the three control sets
void BuildLevelScreens();   // the level list and the level-complete screen of the level scenes
void BuildReviewDialog();   // the in-game review dialog, shown as an overlay
void BuildGarageScreens();  // vehicle catalogue, preview, tuning menu and the customization editors

} // namespace Content
