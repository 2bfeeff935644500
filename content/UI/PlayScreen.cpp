#include <string>
#include <vector>

#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "Project/Scripts/UI/Hud/UIAmbianceLightButton.h"
#include "Project/Scripts/UI/Hud/UICreditBox.h"
#include "Project/Scripts/UI/Hud/UIDriftModeButton.h"
#include "Project/Scripts/UI/Hud/UIPlayerVehicleDashboard.h"
#include "Project/Scripts/UI/Hud/UIVehicleStatisticsPanel.h"
#include "Project/Scripts/UI/Hud/UITimeChangeBox.h"
#include "Project/Scripts/UI/Hud/UIVehicleForceGetOffButton.h"
#include "Project/Scripts/UI/Screens/UIPlayMenuScreen.h"
#include "Project/Scripts/Utils/Constants.h"
#include "content/Scenes/GameScreens.h"
#include "content/UI/DrivingControls.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CircleShape.h"
#include "engine/ui/FloatingNumber.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using Kit = ScreenKit;
using Engine::Vector2;
using Input = Project::Constants::Input;
using S = Project::UIPlayMenuScreen;

constexpr float Square = 64.f;
constexpr float SideButtonWidth = 180.f;
constexpr float HudButtonHeight = 40.f;
constexpr float HelpWidth = 40.f;
constexpr float InteractionButtonWidth = 172.f;
constexpr float RowGap = 8.f;

// The play screen's groups, each in a column of its own. The canvas is 720 units high and at least
// 1080 wide; the navigation HUD holds the top right corner (its minimap is 244 units from the top
// and the right edge) and the top middle (the compass strip, 68 from the top, and while the road
// mission runs its progress bar under it, to 112), the mission HUD the top left down to 240 from
// the top. Each column lists its rows from its top edge, so a new row goes at the end of its table
// and the column keeps room for it.
struct Region {
    const char* name;
    Vector2 anchor;
    // From the anchor to the column's corner at the anchor.
    Vector2 offset;
    Vector2 size;
};
// Right edge, under the minimap, above the pedals: room for six buttons.
const Region SideColumn{"SideButtons", {1.f, 1.f}, {-24.f, -260.f},
                        {SideButtonWidth, 6 * HudButtonHeight + 5 * RowGap}};
// The top rows start under the compass strip and the mission's progress bar.
constexpr float TopRowsTop = 128.f;
// Left of the minimap and the side buttons, under the progress bar, above the dashboard.
const Region InteractionColumn{"Interactions", {1.f, 1.f}, {-260.f, -TopRowsTop},
                               {HelpWidth + RowGap + InteractionButtonWidth, 8 * HudButtonHeight + 7 * RowGap}};
// Left edge, over the steering controls.
const Region VehicleColumn{"VehicleButtons", {0.f, 0.f}, {24.f, 112.f}, {140.f, 3 * 44.f + 2 * 12.f}};
// Left edge, over the vehicle buttons and under the mission buttons.
const Region StatisticsColumn{"Statistics", {0.f, 0.f}, {24.f, 284.f}, {200.f, 4 * 40.f + 3 * RowGap}};

Engine::RectTransform* Column(Engine::SceneObject* parent, const Region& region) {
    return ScreenKit::Pinned(region.name, parent, region.anchor, region.offset, region.size);
}
// Stacks the rows from the column's top edge down.
void StackFromTop(Engine::RectTransform* column, const std::vector<Engine::RectTransform*>& rows, float gap) {
    ScreenKit::StackDown(rows, column->SizeDelta().y * 0.5f, 0.f, gap);
}

// The HUD's buttons are small: their labels take the caption size.
void Caption(Engine::Button* button) {
    if (auto* label = button->GetSceneObject()->GetComponentInChildren<Engine::Text>(true))
        label->SetFontSize(UITheme::Current().fontSizes.body);
}

// An on-screen control of the touch layer: a button held, or an axis pushed to `axis`.
Engine::RectTransform* Control(Engine::SceneObject* parent, const std::string& label, const std::string& input,
                               float axis, Vector2 anchor, Vector2 offset, const char* entry,
                               Vector2 size = {Square, Square}) {
    auto* rect = Kit::Pinned(label, parent, anchor, offset, size);
    Kit::Face(rect)->SetColor(UITheme::Current().palette.panel);
    auto* control = rect->GetSceneObject()->AddComponent<Engine::OnScreenControl>();
    control->inputName = input;
    control->axisValue = axis;
    // One word on one line: a word too long for the key shows as cut, never broken in two.
    Kit::Label(rect->GetSceneObject(), label, UITheme::Current().fontSizes.caption, entry ? entry : "")->SetWrap(false);
    return rect;
}

struct ControlRow {
    const char* label;
    Input input;
    float axis;
    Vector2 anchor;
    Vector2 offset;
    // The table entry of a worded label; glyphs need none.
    const char* entry = nullptr;
};

Engine::SceneObject* ControlSet(Engine::SceneObject* content, const std::string& name,
                                const std::vector<ControlRow>& rows) {
    auto* set = Kit::Stretched(name, content)->GetSceneObject();
    for (const auto& row : rows)
        Control(set, row.label, std::string(Project::Constants::InputName(row.input)), row.axis, row.anchor, row.offset,
                row.entry);
    set->SetActive(false);
    return set;
}

const float M = 24.f, Step = Square + 12.f;
const Vector2 BottomLeft{0.f, 0.f}, BottomRight{1.f, 0.f};

// On foot: walking on the left, jumping and running on the right.
const std::vector<ControlRow> OnFootControls = {
    {"\u25C0", Input::Horizontal, -1.f, BottomLeft, {M, M}},
    {"\u25B6", Input::Horizontal, 1.f, BottomLeft, {M + 2.f * Step, M}},
    {"\u25B2", Input::Vertical, 1.f, BottomLeft, {M + Step, M + Step}},
    {"\u25BC", Input::Vertical, -1.f, BottomLeft, {M + Step, M}},
    {"Jump", Input::Jump, 0.f, BottomRight, {-M, M}, "HudJump"},
    {"Run", Input::Sprint, 0.f, BottomRight, {-M - Step, M}, "HudRun"},
};

// Driving: the camera button; the pedals and the steering come from DrivingControls.
const std::vector<ControlRow> VehicleControls = {
    {"Cam", Input::NextCamera, 0.f, BottomRight, {-M - 2.f * Step, M}, "HudCamera"},
};

// The drone: moving on the left, climbing, sinking and turning on the right.
const std::vector<ControlRow> DroneControls = {
    {"\u25C0", Input::DroneMoveHorizontal, -1.f, BottomLeft, {M, M}},
    {"\u25B6", Input::DroneMoveHorizontal, 1.f, BottomLeft, {M + 2.f * Step, M}},
    {"\u25B2", Input::DroneMoveVertical, 1.f, BottomLeft, {M + Step, M + Step}},
    {"\u25BC", Input::DroneMoveVertical, -1.f, BottomLeft, {M + Step, M}},
    {"Up", Input::DroneMoveUpDown, 1.f, BottomRight, {-M, M + Step}, "HudUp"},
    {"Down", Input::DroneMoveUpDown, -1.f, BottomRight, {-M, M}, "HudDown"},
    {"\u21BA", Input::DroneLookHorizontal, -1.f, BottomRight, {-M - 2.f * Step, M}},
    {"\u21BB", Input::DroneLookHorizontal, 1.f, BottomRight, {-M - Step, M}},
};

struct InteractionRow {
    Input input;
    const char* button;
    const char* help;
    const char* entry;
};

// The commands that may show a button, each with the key the bindings give it.
const std::vector<InteractionRow> InteractionRows = {
    {Input::VehicleGetOn, "Get on", "F", "HudGetOn"},
    {Input::VehicleGetOff, "Get off", "F", "HudGetOff"},
    {Input::VehicleDoorToggle, "Door", "O", "HudDoor"},
    {Input::VehicleDoorWindowDown, "Window down", "1", "HudWindowDown"},
    {Input::VehicleDoorWindowUp, "Window up", "2", "HudWindowUp"},
    {Input::VehicleChange, "Change", "3", "HudChange"},
    {Input::VehicleCustomize, "Customize", "4", "HudCustomize"},
    {Input::VehicleWiper, "Wipers", "V", "HudWipers"},
};

void InteractionButtons(S* screen, Engine::SceneObject* content) {
    const UITheme& theme = UITheme::Current();
    auto* column = Column(content, InteractionColumn);
    std::vector<Engine::RectTransform*> rows;
    for (const auto& row : InteractionRows) {
        auto* line = Kit::Box(std::string("Interaction ") + Project::Constants::InputName(row.input).data(),
                              column->GetSceneObject(), {InteractionColumn.size.x, HudButtonHeight});
        auto* help = Kit::Pinned("Help", line->GetSceneObject(), {0.f, 0.5f}, {}, {HelpWidth, HudButtonHeight});
        Kit::Face(help)->SetColor(theme.palette.overlay);
        Kit::Label(help->GetSceneObject(), row.help, theme.fontSizes.caption);
        auto* button = Kit::Pinned("Button", line->GetSceneObject(), {1.f, 0.5f}, {},
                                   {InteractionButtonWidth, HudButtonHeight});
        Kit::Face(button)->SetColor(theme.palette.accent);
        auto* control = button->GetSceneObject()->AddComponent<Engine::OnScreenControl>();
        control->inputName = std::string(Project::Constants::InputName(row.input));
        Kit::Label(button->GetSceneObject(), row.button, theme.fontSizes.caption, row.entry);
        help->GetSceneObject()->SetActive(false);
        button->GetSceneObject()->SetActive(false);
        screen->interactionInputs.push_back({row.input, button->GetSceneObject(), help->GetSceneObject()});
        rows.push_back(line);
    }
    StackFromTop(column, rows, RowGap);
}

// A round gauge: a dark face, a needle turning about the centre and a caption.
Engine::RectTransform* Gauge(Engine::SceneObject* parent, const std::string& name, const std::string& caption,
                             const char* entry, Vector2 offset, float size) {
    const UITheme& theme = UITheme::Current();
    auto* gauge = Kit::Pinned(name, parent, {0.5f, 0.f}, offset, {size, size});
    auto* face = gauge->GetSceneObject()->AddComponent<Engine::CircleShape>();
    face->SetColor(theme.palette.overlay);
    face->SetRaycastTarget(false);
    auto* ring = Kit::Stretched("Ring", gauge->GetSceneObject());
    auto* arc = ring->GetSceneObject()->AddComponent<Engine::CircleShape>();
    arc->SetColor(theme.palette.accent);
    arc->SetBorderWidth(4.f);
    arc->SetRaycastTarget(false);
    auto* label = Kit::Pinned("Caption", gauge->GetSceneObject(), {0.5f, 0.f}, {0.f, 14.f}, {size, 24.f});
    Kit::Label(label->GetSceneObject(), caption, theme.fontSizes.caption, entry)->SetColor(theme.palette.textMuted);
    // The needle stands on the centre, its pivot at its foot. The dashboard turns it counter-clockwise
    // for larger values, so it sits in a mirrored holder to read clockwise.
    auto* holder = Kit::Box("NeedleHolder", gauge->GetSceneObject(), {0.f, 0.f});
    holder->GetTransform()->SetLocalScale({-1.f, 1.f, 1.f});
    auto* needle = Engine::UI::CreateUIObject("Needle", holder->GetSceneObject());
    needle->SetPivot({0.5f, 0.f});
    needle->SetSizeDelta({4.f, size * 0.42f});
    needle->SetAnchoredPosition({0.f, 0.f});
    auto* line = needle->GetSceneObject()->AddComponent<Engine::Image>();
    line->SetColor(theme.palette.text);
    line->SetRaycastTarget(false);
    return needle;
}

void Dashboard(S* screen, Engine::SceneObject* content) {
    const UITheme& theme = UITheme::Current();
    auto* panel = Kit::Pinned("Dashboard", content, {0.5f, 0.f}, {0.f, M}, {420.f, 190.f});
    auto* dashboard = panel->GetSceneObject()->AddComponent<Project::UIPlayerVehicleDashboard>();
    dashboard->speedNeedle = Gauge(panel->GetSceneObject(), "Speed", "km/h", "HudSpeedUnit", {-110.f, 20.f}, 170.f);
    dashboard->revNeedle = Gauge(panel->GetSceneObject(), "Revs", "rpm", "HudRevUnit", {110.f, 20.f}, 170.f);
    auto* gear = Kit::Pinned("Gear", panel->GetSceneObject(), {0.5f, 0.f}, {0.f, 90.f}, {44.f, 44.f});
    Kit::Face(gear)->SetColor(theme.palette.panel);
    dashboard->gearText = Kit::Label(gear->GetSceneObject(), "N", theme.fontSizes.body);
    auto* odometer = Kit::Pinned("Odometer", panel->GetSceneObject(), {0.5f, 0.f}, {0.f, 0.f}, {160.f, 30.f});
    Kit::Face(odometer)->SetColor(theme.palette.overlay);
    dashboard->odometerText = Kit::Label(odometer->GetSceneObject(), "000000.0", theme.fontSizes.caption);
    panel->GetSceneObject()->SetActive(false);
    screen->vehicleDashboard = dashboard;
}

// The buttons on the right edge, under the minimap, in this order from the top.
void SideButtons(S* screen, Engine::SceneObject* content) {
    struct Entry {
        Engine::Ref<Engine::Button> S::*field;
        const char* name;
        const char* caption;
        const char* entry;
    };
    const std::vector<Entry> entries = {
        {&S::pauseButton, "Pause", "Pause", "HudPause"},
        {&S::dailySpinButton, "DailySpin", "Daily Spin", "DailySpin"},
        {&S::timeBoxButton, "TimeOfDay", "Time of Day", "TimeOfDay"},
        {&S::droneModeButton, "Drone", "Drone", "HudDrone"},
        {&S::photoModeButton, "Photo", "Photo", "HudPhoto"},
    };
    auto* column = Column(content, SideColumn);
    std::vector<Engine::RectTransform*> rows;
    for (const auto& e : entries) {
        screen->*e.field =
            Kit::Button(column->GetSceneObject(), e.name, e.caption, e.entry, {SideButtonWidth, HudButtonHeight});
        Caption((screen->*e.field).Get());
        rows.push_back(Kit::RectOf((screen->*e.field).Get()));
    }
    StackFromTop(column, rows, RowGap);
}

// The vehicle's own buttons in a column on the left, over the steering controls.
void VehicleButtons(Engine::SceneObject* vehicleInputs) {
    const UITheme& theme = UITheme::Current();
    auto* column = Column(vehicleInputs, VehicleColumn);
    std::vector<Engine::RectTransform*> rows;
    auto button = [&](const char* name, const char* caption, const char* entry) {
        auto* b = Kit::Button(column->GetSceneObject(), name, caption, entry, {140.f, 44.f});
        Caption(b);
        rows.push_back(Kit::RectOf(b));
        return b->GetSceneObject();
    };
    button("AmbianceLight", "Ambiance", "HudAmbiance")->AddComponent<Project::UIAmbianceLightButton>();
    auto* drift = button("DriftMode", "Drift", "HudDrift")->AddComponent<Project::UIDriftModeButton>();
    button("ForceGetOff", "Get off", "HudGetOff")->AddComponent<Project::UIVehicleForceGetOffButton>();
    // A lit dot while the drift tuning is on, a dim one while it is off.
    for (bool on : {true, false}) {
        auto* dot = Kit::Pinned(on ? "On" : "Off", drift->GetSceneObject(), {1.f, 0.5f}, {-10.f, 0.f}, {14.f, 14.f});
        auto* image = dot->GetSceneObject()->AddComponent<Engine::Image>();
        image->SetSprite(UITheme::CircleSprite());
        image->SetColor(on ? theme.palette.accent : theme.palette.textMuted);
        image->SetRaycastTarget(false);
        (on ? drift->activeState : drift->inactiveState) = dot->GetSceneObject();
    }
    StackFromTop(column, rows, 12.f);
}

// The running scores on the left edge, under the mission buttons.
void StatisticsPanel(Engine::SceneObject* content) {
    const UITheme& theme = UITheme::Current();
    auto* column = Column(content, StatisticsColumn);
    auto* panel = column->GetSceneObject()->AddComponent<Project::UIVehicleStatisticsPanel>();
    using P = Project::UIVehicleStatisticsPanel;
    struct Row {
        Engine::Ref<Engine::SceneObject> P::*box;
        Engine::Ref<Engine::Text> P::*text;
        const char* caption;
        const char* entry;
    };
    const std::vector<Row> rows = {
        {&P::flyScoreBox, &P::flyScoreText, "Air", "HudAir"},
        {&P::driftScoreBox, &P::driftScoreText, "Drift", "HudDrift"},
        {&P::overtakesBox, &P::overtakesText, "Overtakes", "HudOvertakes"},
        {&P::highSpeedBox, &P::highSpeedText, "Top speed", "HudTopSpeed"},
    };
    std::vector<Engine::RectTransform*> boxes;
    for (const auto& row : rows) {
        auto* box = Kit::Box(row.caption, column->GetSceneObject(), {200.f, 40.f});
        Kit::Face(box)->SetColor(theme.palette.overlay);
        auto* caption = Kit::Pinned("Caption", box->GetSceneObject(), {0.f, 0.5f}, {12.f, 0.f}, {110.f, 40.f});
        Kit::Label(caption->GetSceneObject(), row.caption, theme.fontSizes.caption, row.entry)->SetAlignment(Engine::TextAnchor::MiddleLeft);
        auto* value = Kit::Pinned("Value", box->GetSceneObject(), {1.f, 0.5f}, {-12.f, 0.f}, {80.f, 40.f});
        auto* text = Kit::Label(value->GetSceneObject(), "0", theme.fontSizes.caption);
        text->SetAlignment(Engine::TextAnchor::MiddleRight);
        text->SetColor(theme.palette.accent);
        box->GetTransform()->SetLocalScale(Engine::Vector3::Zero());
        box->GetSceneObject()->SetActive(false);
        panel->*row.box = box->GetSceneObject();
        panel->*row.text = text;
        boxes.push_back(box);
    }
    StackFromTop(column, boxes, RowGap);
}

// Credit gains rise under the compass, losses beside them, both clear of the interaction column.
void CreditBox(Engine::SceneObject* content) {
    const UITheme& theme = UITheme::Current();
    auto* area = Kit::Pinned("CreditBox", content, {0.5f, 1.f}, {0.f, -TopRowsTop}, {400.f, 120.f});
    auto* box = area->GetSceneObject()->AddComponent<Project::UICreditBox>();
    auto effect = [&](const char* name, float x, Engine::Color color) {
        auto* rect = Kit::Box(name, area->GetSceneObject(), {110.f, 40.f});
        rect->SetAnchoredPosition({x, -30.f});
        auto* number = rect->GetSceneObject()->AddComponent<Engine::FloatingNumber>();
        number->text = Kit::Label(rect->GetSceneObject(), "0", theme.fontSizes.body);
        number->text->SetColor(color);
        return number;
    };
    // The balance heads the box, left of the interaction column's top row.
    Kit::CreditBalance(area->GetSceneObject(), {0.5f, 1.f}, {-70.f, 0.f}, {160.f, 36.f});
    box->increaseEffect = effect("Increase", -130.f, theme.palette.accent);
    box->decreaseEffect = effect("Decrease", -10.f, {0.95f, 0.35f, 0.3f, 1.f});
}

// The parking hold: a ring that fills in the middle of the screen.
void CircleTimer(S* screen, Engine::SceneObject* content) {
    auto* timer = Kit::Box("CircleTimer", content, {120.f, 120.f});
    auto* back = timer->GetSceneObject()->AddComponent<Engine::CircleShape>();
    back->SetColor(UITheme::Current().palette.overlay);
    back->SetRaycastTarget(false);
    auto* fill = Kit::Stretched("Progress", timer->GetSceneObject())->GetSceneObject()->AddComponent<Engine::CircleShape>();
    fill->SetColor(UITheme::Current().palette.accent);
    fill->SetBorderWidth(12.f);
    fill->SetRaycastTarget(false);
    screen->circleTimer = timer->GetSceneObject();
    screen->circleProgressBar = fill;
}

void TimeBox(S* screen, Engine::SceneObject* content) {
    const UITheme& theme = UITheme::Current();
    auto* panel = Kit::Panel("TimeChangeBox", content, {Kit::RowWidth() + theme.spacing.padding * 2.f, 0.f});
    auto* box = panel->GetSceneObject()->AddComponent<Project::UITimeChangeBox>();
    auto* rows = panel->GetSceneObject();
    auto* title = Kit::Title(rows, "Time of Day", "TimeOfDay");
    box->timeSwitch = Kit::SwitchRow(rows, "Hour", "Hour", "Hour");
    box->changeButton = Kit::Button(rows, "Change", "Watch Ad", "WatchAd");
    Kit::StackInPanel(panel, {title, Kit::RectOf(box->timeSwitch.Get()), Kit::RectOf(box->changeButton.Get())});
    box->closeButton = Kit::Button(rows, "Close", "\u2715", {}, {theme.spacing.rowHeight, theme.spacing.rowHeight});
    auto* close = Kit::RectOf(box->closeButton.Get());
    Kit::Pin(close, {1.f, 1.f}, {0.f, 0.f});
    screen->timeChangeBox = box;
}

} // namespace

void BuildPlayScreen() {
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<S>("UIPlayMenuScreen", content);
    // No backdrop: the world shows through, and the game under it keeps its input.
    screen->coversBelow = false;
    screen->playerInputs = ControlSet(content, "PlayerInputs", OnFootControls);
    screen->vehicleInputs = ControlSet(content, "VehicleInputs", VehicleControls);
    screen->droneInputs = ControlSet(content, "DroneInputs", DroneControls);
    DrivingControls(screen->vehicleInputs.Get());
    VehicleButtons(screen->vehicleInputs.Get());
    SideButtons(screen, content);
    InteractionButtons(screen, content);
    Dashboard(screen, content);
    StatisticsPanel(content);
    CreditBox(content);
    CircleTimer(screen, content);
    TimeBox(screen, content);
}

} // namespace Content
