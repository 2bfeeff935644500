/*
 * Builds the pause menu and the time-of-day menu from ScreenKit parts. For each, MakeScreen yields
 * the screen and its content object, the controls are created under that content and stored in the
 * screen's fields, and a last step stacks them into place. What the controls do is left to the
 * screen classes.
 */
#include <vector>

#include "Project/Scripts/UI/Screens/UIPauseMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIWeatherMenuScreen.h"
#include "content/Scenes/GameScreens.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Content {

namespace {

using Kit = ScreenKit;

void BuildPauseMenu() {
    using S = Project::UIPauseMenuScreen;
    // MakeScreen fills this in; everything below is parented to it, so that call has to come
    // first.
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<S>("UIPauseMenuScreen", content);
    Kit::Backdrop(content, false);
    const UITheme& theme = UITheme::Current();
    using Entry = Kit::ButtonEntry<S>;
    // Half a button plus a gap from the middle: with columns centred at minus and plus this value,
    // two gaps stay free between them.
    const float columnX = theme.spacing.buttonWidth * 0.5f + theme.spacing.gap;
    // Resuming and the sub-screens on the left, leaving for the showroom on the right.
    const std::vector<Entry> left = {
        {&S::continueButton, "Continue", "Continue", "Continue"},
        {&S::settingsButton, "Settings", "Settings", "Settings"},
        {&S::fortuneWheelButton, "FortuneWheel", "Daily Spin", "DailySpin"},
        {&S::tutorialButton, "Tutorial", "How to Play", "Tutorial"},
    };
    const std::vector<Entry> right = {
        {&S::mapsButton, "Maps", "Maps", "Maps"},
        {&S::showroomButton, "Showroom", "Showroom", "Showroom"},
        {&S::tuningGarageButton, "TuningGarage", "Tuning Garage", "TuningGarage"},
    };
    // Each entry names the screen field its button goes into, so making a column also wires the
    // screen.
    auto column = [&](const std::vector<Entry>& entries) { return Kit::Buttons(screen, content, entries); };
    Kit::StackDown({Kit::Title(content, "Paused", "Paused")}, 250.f);
    Kit::StackDown(column(left), 130.f, -columnX);
    Kit::StackDown(column(right), 130.f, columnX);
    // The close cross in the top right corner.
    screen->closeButton = Kit::Button(content, "Close", "\u2715", {}, {theme.spacing.rowHeight, theme.spacing.rowHeight});
    auto* close = Kit::RectOf(screen->closeButton.Get());
    Kit::Pin(close, {1.f, 1.f}, {-theme.spacing.padding, -theme.spacing.padding});
}

void BuildWeatherMenu() {
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UIWeatherMenuScreen>("UIWeatherMenuScreen", content);
    Kit::Backdrop(content, false);
    const UITheme& theme = UITheme::Current();
    auto* panel = Kit::Panel("Panel", content, {Kit::RowWidth() + theme.spacing.padding * 2.f, 0.f});
    auto* rows = panel->GetSceneObject();
    auto* title = Kit::Title(rows, "Time of Day", "TimeOfDay");
    // Both ends are included, so the two sliders together reach from 0:00 to 23:59.
    screen->hourSlider = Kit::SliderRow(rows, "Hour", "Hour", "Hour", 0.f, 23.f, true);
    screen->minuteSlider = Kit::SliderRow(rows, "Minute", "Minute", "Minute", 0.f, 59.f, true);
    screen->backButton = Kit::Button(rows, "Back", "Back", "Back");
    // The order of this list is the order in the panel; a new row must be added here as well as
    // created.
    Kit::StackInPanel(panel, {title, Kit::RectOf(screen->hourSlider.Get()), Kit::RectOf(screen->minuteSlider.Get()),
                              Kit::RectOf(screen->backButton.Get())});
}

} // namespace

void BuildPauseScreens() {
    BuildPauseMenu();
    BuildWeatherMenu();
}

} // namespace Content
