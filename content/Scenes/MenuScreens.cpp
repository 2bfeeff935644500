/*
 * Builds the six menu screens, with their widgets made in code and placed by hand. Each builder
 * has MakeScreen create a screen and hand back its content object, parents the widgets under that,
 * stores the buttons and texts the screen needs in its fields, then stacks the rows downward. No
 * click handlers are attached here: the screen classes find their buttons through those fields.
 * The daily spin also links a wheel, its reward items and its screen by listeners and a shared
 * reward key.
 */
#include <cmath>
#include <string>
#include <vector>

#include "NorvixGames/TimedRewardSystem/FortuneWheel.h"
#include "Project/Scripts/UI/Screens/UICarRepairingScreen.h"
#include "Project/Scripts/UI/Screens/UIDailySpinMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIExitDialogScreen.h"
#include "Project/Scripts/UI/Screens/UIMainMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIMapSelectButton.h"
#include "Project/Scripts/UI/Screens/UIMapSelectMenuScreen.h"
#include "Project/Scripts/UI/Screens/UITutorialMenuScreen.h"
#include "content/Scenes/GameScreens.h"
#include "content/Scenes/LevelScene.h"
#include "content/Audio/GameSounds.h"
#include "content/Scenes/MapScene.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace Content {

namespace {

using Kit = ScreenKit;

// Rows start this far above the screen's centre.
constexpr float Top = 250.f;

// `scene` does double duty: it is looked up in the scene registry and then handed to the button as
// the map to load, so it must be the exact name the scene registers under.
struct MapEntry {
    const char* scene;
    const char* caption;
    const char* entry;
};
// Every map of the game; a map whose scene is not in the build gets no button.
const MapEntry Maps[] = {
    {MapScene::Name, "City Loop", "MapCityLoop"},
    {LevelScene::Name, "Level Park", "MapLevelPark"},
};

// One sector of the wheel. The amount is also its label, while the chance goes to the wheel item
// and has no effect on the drawing: all sectors are the same width.
struct SpinReward {
    int credit;
    int chance;
};
// The number of rows sets the sector width, as every angle is worked out from the array's size:
// four rows give 90 degrees each, a fifth would make it 72.
const SpinReward SpinRewards[] = {{100, 4}, {250, 3}, {500, 2}, {1000, 1}};
// The result line under the wheel fits where a larger wheel would reach, so Spin and Back stay put.
constexpr float WheelRadius = 122.f;

// Stores the button in the screen's own field, passed by reference, and returns its rectangle so
// that the caller can put it straight into a stack of rows.
Engine::RectTransform* BackButton(Engine::SceneObject* content, Engine::Ref<Engine::Button>& field) {
    field = Kit::Button(content, "Back", "Back", "Back");
    return Kit::RectOf(field.Get());
}

// Both columns start at the same height, 120 below the title's start: 250 - 120 = 130. The order
// of entries in each list is the order on screen, from the top down.
void BuildMainMenu() {
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UIMainMenuScreen>("UIMainMenuScreen", content);
    // Dimmed, not opaque: the showroom and its car stay in view under the menu.
    Kit::Backdrop(content, false);
    // Distance of each column's centre from the middle. With buttons 300 wide and a gap of 16 it
    // is 166, so the inner edges lie at -16 and 16 and the columns stand two gaps apart.
    const float columnX = UITheme::Current().spacing.buttonWidth * 0.5f + UITheme::Current().spacing.gap;
    using S = Project::UIMainMenuScreen;
    using Entry = Kit::ButtonEntry<S>;
    // Box buttons on the left, panel buttons on the right; the hidden ones last.
    const std::vector<Entry> boxes = {
        {&S::playButton, "Play", "Play", "Play"},
        {&S::showroomButton, "Showroom", "Showroom", "Showroom"},
        {&S::tuningGarageButton, "TuningGarage", "Tuning Garage", "TuningGarage"},
        {&S::settingsBoxButton, "SettingsBox", "Settings", "Settings"},
        {&S::quitButton, "Quit", "Quit", "Quit"},
    };
    // Settings appears in both lists with the same caption, but each button has its own field and
    // its own object name.
    const std::vector<Entry> panels = {
        {&S::settingsButton, "Settings", "Settings", "Settings"},
        {&S::fortuneWheelButton, "FortuneWheel", "Daily Spin", "DailySpin"},
        {&S::tutorialButton, "Tutorial", "How to Play", "Tutorial"},
    };
    auto column = [&](const std::vector<Entry>& entries) { return Kit::Buttons(screen, content, entries); };
    Kit::StackDown({Kit::Title(content, "Drive", "GameTitle")}, Top);
    // Pinned to the top right corner; the negative offsets move it inward by the padding.
    Kit::CreditBalance(content, {1.f, 1.f}, {-UITheme::Current().spacing.padding, -UITheme::Current().spacing.padding});
    Kit::StackDown(column(boxes), Top - 120.f, -columnX);
    Kit::StackDown(column(panels), Top - 120.f, columnX);
}

// The registry is asked once, while the screen is being built, so a scene registered later gets no
// button. With no map registered, the title and Back are still stacked.
void BuildMapSelect() {
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UIMapSelectMenuScreen>("UIMapSelectMenuScreen", content);
    Kit::Backdrop(content, true);
    std::vector<Engine::RectTransform*> rows{Kit::Title(content, "Choose a Map", "ChooseMap")};
    for (const auto& map : Maps) {
        if (!Engine::SceneRegistry::Has(map.scene)) continue;
        auto* button = Kit::Button(content, std::string("Map ") + map.scene, map.caption, map.entry);
        button->GetSceneObject()->AddComponent<Project::UIMapSelectButton>()->mapName = map.scene;
        rows.push_back(Kit::RectOf(button));
    }
    rows.push_back(BackButton(content, screen->backButton));
    Kit::StackDown(rows, Top);
}

// The question and the button pair are two rows of equal size in one panel. The backdrop is the
// dimmed kind, so the screen behind stays visible.
void BuildExitDialog() {
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UIExitDialogScreen>("UIExitDialogScreen", content);
    // The other screens built here leave their canvas band alone; this one has to appear over
    // whichever screen asked to quit.
    screen->GetCanvas()->SetBand(Engine::CanvasBand::Dialog);
    Kit::Backdrop(content, false);
    const UITheme& theme = UITheme::Current();
    auto* panel = Kit::Panel("Panel", content, {Kit::RowWidth() + theme.spacing.padding * 2.f, 0.f});
    auto* question = Kit::Box("Question", panel->GetSceneObject(), {Kit::RowWidth(), theme.spacing.rowHeight});
    Kit::Label(question->GetSceneObject(), "Quit the game?", theme.fontSizes.title, "QuitQuestion");
    auto* buttons = Kit::Box("Buttons", panel->GetSceneObject(), {Kit::RowWidth(), theme.spacing.rowHeight});
    // Two halves and one gap fill the row exactly. For a row of 320 and a gap of 20, each button
    // is 150 wide and centred at -85 or 85, which leaves -10 to 10 free between them.
    const float half = (Kit::RowWidth() - theme.spacing.gap) * 0.5f;
    screen->cancelButton = Kit::Button(buttons->GetSceneObject(), "Cancel", "Cancel", "Cancel", {half, theme.spacing.rowHeight});
    screen->confirmButton = Kit::Button(buttons->GetSceneObject(), "Confirm", "Quit", "Quit", {half, theme.spacing.rowHeight});
    Kit::RectOf(screen->cancelButton.Get())->SetAnchoredPosition({-(half + theme.spacing.gap) * 0.5f, 0.f});
    Kit::RectOf(screen->confirmButton.Get())->SetAnchoredPosition({(half + theme.spacing.gap) * 0.5f, 0.f});
    Kit::StackInPanel(panel, {question, buttons});
}

// Stacked in three steps, because the lines use a different spacing from the title and Back. Each
// step starts from the height the one before returned, less one gap.
void BuildTutorial() {
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UITutorialMenuScreen>("UITutorialMenuScreen", content);
    Kit::Backdrop(content, true);
    const UITheme& theme = UITheme::Current();
    auto* title = Kit::Title(content, "How to Play", "Tutorial");
    std::vector<Engine::RectTransform*> rows;
    // The text shown, then a key that serves both as the row's object name and as the label's
    // entry.
    const char* lines[][2] = {
        {"W / S or the pedals: drive and brake", "TutorialDrive"},
        {"A / D or the wheel: steer", "TutorialSteer"},
        {"F near a car: get in", "TutorialInteract"},
        {"Get out: O opens the door, then F or Get off", "TutorialGetOut"},
        {"Esc: pause", "TutorialPause"},
    };
    for (const auto& line : lines) {
        auto* row = Kit::Box(line[1], content, {Kit::RowWidth(), theme.spacing.rowHeight * 0.75f});
        Kit::Label(row->GetSceneObject(), line[0], theme.fontSizes.body, line[1]);
        rows.push_back(row);
    }
    // The lines sit close, so Back keeps its place under them.
    const float gap = theme.spacing.gap;
    const float linesTop = Kit::StackDown({title}, Top) - gap;
    // The last argument sets the spacing to zero. At three quarters of a row height each, five
    // lines take 3.75 row heights in all.
    const float linesBottom = Kit::StackDown(rows, linesTop, 0.f, 0.f);
    Kit::StackDown({BackButton(content, screen->backButton)}, linesBottom - gap);
}

// The wheel: one sector per reward, each granting its credit through the screen.
void BuildDailySpin() {
    using namespace NorvixGames::TimedRewardSystem;
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UIDailySpinMenuScreen>("UIDailySpinMenuScreen", content);
    Kit::Backdrop(content, true);
    const UITheme& theme = UITheme::Current();
    auto* title = Kit::Title(content, "Daily Spin", "DailySpin");
    auto* wheelRect = Kit::Box("Wheel", content, {WheelRadius * 2.f, WheelRadius * 2.f});
    // Only this child turns. The disc, lines and amounts hang under it, while the pointer is
    // parented to the wheel's outer box and so stays still.
    auto* spinner = Kit::Box("Spinner", wheelRect->GetSceneObject(), {WheelRadius * 2.f, WheelRadius * 2.f});
    auto* disc = spinner->GetSceneObject()->AddComponent<Engine::Image>();
    disc->SetSprite(UITheme::CircleSprite());
    disc->SetColor(theme.palette.panel);
    auto* wheel = wheelRect->GetSceneObject()->AddComponent<FortuneWheel>();
    wheel->spinner = spinner;
    wheel->spinAudio = GameSounds::Effect("UIClick", 0.7f);
    const int count = static_cast<int>(std::size(SpinRewards));
    // The lines between the sectors turn with the wheel; drawn first, under the amounts.
    for (int i = 0; i < count; ++i) {
        auto* line = Engine::UI::CreateUIObject("Sector Line " + std::to_string(i), spinner->GetSceneObject());
        // The pivot is the line's lower end, placed at the wheel's centre, so the rotation below
        // swings it like a clock hand out to the rim.
        line->SetPivot({0.5f, 0.f});
        line->SetSizeDelta({3.f, WheelRadius});
        line->SetAnchoredPosition({0.f, 0.f});
        // Clockwise on screen is a negative turn.
        line->SetLocalEulerAngles({0.f, 0.f, -(FortuneWheel::ItemAngle(i, count, 0.5f) + 180.f / count)});
        auto* image = line->GetSceneObject()->AddComponent<Engine::Image>();
        image->SetColor(theme.palette.textMuted);
        image->SetRaycastTarget(false);
    }
    for (int i = 0; i < count; ++i) {
        const auto& reward = SpinRewards[i];
        auto* sector = Kit::Box("Reward " + std::to_string(reward.credit), spinner->GetSceneObject(), {120.f, 40.f});
        // Measured clockwise from the top, hence sine for x and cosine for y: 0 degrees is
        // straight up and 90 is to the right. The amounts sit at 0.6 of the radius, about 73 from
        // the centre.
        const float angle = FortuneWheel::ItemAngle(i, count, 0.5f) * 3.14159265f / 180.f;
        sector->SetAnchoredPosition({std::sin(angle) * WheelRadius * 0.6f, std::cos(angle) * WheelRadius * 0.6f});
        Kit::Label(sector->GetSceneObject(), std::to_string(reward.credit), theme.fontSizes.button)->SetColor(
            theme.palette.accent);
        auto* item = sector->GetSceneObject()->AddComponent<FortuneWheelItem>();
        item->Chance = reward.chance;
        // Copied by value into both listeners, so each keeps its own amount after the loop ends.
        // The pick only holds the credit on the screen; the reward event gives it.
        const int credit = reward.credit;
        item->onPick.AddPersistentListener<Project::UIDailySpinMenuScreen>(
            screen, [credit](Project::UIDailySpinMenuScreen* s) { s->HoldCredit(credit); });
        item->onReward.AddPersistentListener<Project::UIDailySpinMenuScreen>(
            screen, [credit](Project::UIDailySpinMenuScreen* s) { s->GiveCredit(credit); });
        // Pushed in the same order as the angles were worked out, so an item's index in the list
        // matches the sector it is drawn in.
        wheel->rewardItems.push_back(item);
    }
    // The pointer stands over the wheel's top, where the winning sector stops.
    auto* pointer = Kit::Pinned("Pointer", wheelRect->GetSceneObject(), {0.5f, 1.f}, {0.f, 12.f}, {40.f, 40.f});
    Kit::Label(pointer->GetSceneObject(), "\u25BC", theme.fontSizes.button)->SetColor(theme.palette.accent);
    auto* result = Kit::Box("Result", content, {Kit::RowWidth(), 40.f});
    screen->resultText = Kit::Label(result->GetSceneObject(), "", theme.fontSizes.body);
    screen->resultText->SetColor(theme.palette.accent);
    Kit::CreditBalance(content, {1.f, 1.f}, {-theme.spacing.padding, -theme.spacing.padding});
    // Ready once a day: the face shows "Spin" when ready, else the time left.
    auto* spin = Kit::Button(content, "Spin", "", {});
    auto* ready = Kit::Box("Ready", spin->GetSceneObject(), Kit::RectOf(spin)->SizeDelta());
    Kit::Label(ready->GetSceneObject(), "Spin", theme.fontSizes.button, "Spin");
    auto* waiting = Kit::Box("Waiting", spin->GetSceneObject(), Kit::RectOf(spin)->SizeDelta());
    auto* timer = Kit::Label(waiting->GetSceneObject(), "", theme.fontSizes.button);
    auto* spinButton = spin->GetSceneObject()->AddComponent<FortuneWheelSpinButton>();
    spinButton->rewardTypeKey = "daily_spin";
    // The screen and the spin button must use the same key, so it is copied from the button and
    // not written out twice.
    screen->rewardTypeKey = spinButton->rewardTypeKey;
    spinButton->fortuneWheel = wheel;
    spinButton->timerText = timer;
    spinButton->readyStatePanel = ready->GetSceneObject();
    spinButton->defaultStatePanel = waiting->GetSceneObject();
    auto* back = BackButton(content, screen->backButton);
    Kit::StackDown({title, wheelRect, result, Kit::RectOf(spin), back}, Top + 60.f);
}

// Shows a message only. No field is filled and no button is added, so the returned screen is not
// kept, and the panel has a fixed height as there are no rows to stack.
void BuildCarRepairing() {
    Engine::SceneObject* content = nullptr;
    Kit::MakeScreen<Project::UICarRepairingScreen>("UICarRepairingScreen", content);
    Kit::Backdrop(content, false);
    const UITheme& theme = UITheme::Current();
    auto* panel = Kit::Panel("Panel", content, {Kit::RowWidth(), 160.f});
    Kit::Label(panel->GetSceneObject(), "Repairing your car…", theme.fontSizes.title, "Repairing");
}

} // namespace

// The one function here visible to other files. The builders share no results, and none of them
// checks whether its screen already exists.
void BuildMenuScreens() {
    BuildMainMenu();
    BuildMapSelect();
    BuildExitDialog();
    BuildTutorial();
    BuildDailySpin();
    BuildCarRepairing();
}

} // namespace Content
