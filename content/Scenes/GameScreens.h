#pragma once

namespace Content {

// The game's screens in "UIScene", one builder per content file.
void BuildMenuScreens();    // main menu, map select, exit dialog, tutorial, daily spin, car repair
void BuildSettingsScreen(); // the settings tabs with every option control
void BuildPauseScreens();   // pause and weather
void BuildReviewDialog();   // the in-game review dialog, shown as an overlay

} // namespace Content
