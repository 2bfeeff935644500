/*
 * Builds the settings screen from a table of tabs, where each tab lists functions that create one
 * row in a given panel. Nothing exists until BuildSettingsScreen walks the table: it makes a
 * button and a panel per tab, runs the row functions on that panel and stacks the rects they
 * return. The pairs go to a TabbedPanelManager, whose index of the open tab also drives the
 * caption colours. What a setting does lives in the component attached to its row, not here.
 */
#include <functional>
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/GraphicSettings/FrameRateSwitch.h"
#include "NorvixGames/VixGUI/GraphicSettings/QualityLevelSwitch.h"
#include "NorvixGames/VixGUI/GraphicSettings/RenderScaleSwitch.h"
#include "NorvixGames/VixGUI/Localization/LocaleSwitch.h"
#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalTypeSwitch.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeSwitch.h"
#include "Project/Scripts/UI/Screens/UISettingsMenuScreen.h"
#include "Project/Scripts/UI/Settings/DayNightCycleSwitch.h"
#include "Project/Scripts/UI/Settings/DriverHandsSwitch.h"
#include "Project/Scripts/UI/Settings/SettingsSliders.h"
#include "Project/Scripts/UI/Settings/SteeringWheelAngleSwitch.h"
#include "Project/Scripts/UI/Settings/VehicleDamagesSwitch.h"
#include "Project/Scripts/UI/Settings/WeatherTypeSwitch.h"
#include "content/Scenes/GameScreens.h"
#include "content/Scenes/PrivacyObjects.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TabbedPanelManager.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using Kit = ScreenKit;
using Row = std::function<Engine::RectTransform*(Engine::SceneObject* panel)>;

// Six tabs take 6 x 160 = 960 units plus five gaps. The layout does not shrink them, so the bar
// has to hold them at this width.
constexpr float TabWidth = 160.f;
// Start of every panel's rows, between the title and tab bar stacked from 340 and the Back button
// at -250.
constexpr float PanelTop = 170.f;

// A switch row with its setting component on the same object.
template <class TSetting>
Row Switch(const char* name, const char* caption, const char* entry) {
    // The capture copies the pointers, not the characters, so the texts must outlive the returned
    // Row; the string literals passed in Tabs() do.
    return [=](Engine::SceneObject* panel) {
        auto* multiSwitch = Kit::SwitchRow(panel, name, caption, entry);
        multiSwitch->GetSceneObject()->AddComponent<TSetting>();
        return Kit::RectOf(multiSwitch);
    };
}

// An on/off switch row whose option texts come from the "UI" table.
template <class TSetting>
Row OnOff(const char* name, const char* caption, const char* entry, const char* on, const char* off) {
    return [=](Engine::SceneObject* panel) {
        auto* multiSwitch = Kit::SwitchRow(panel, name, caption, entry);
        auto* setting = multiSwitch->GetSceneObject()->AddComponent<TSetting>();
        setting->openString.SetReference("UI", on);
        setting->closeString.SetReference("UI", off);
        return Kit::RectOf(multiSwitch);
    };
}

// A slider row whose range is in the setting's own units; format and scale shape only the number
// displayed. Volume runs from 0 to 1 with "%.0f%%" and scale 100, so 0.5 reads 50%, while
// Sensitivity with "%.2f" and scale 1 reads 0.50 there.
template <class TSetting>
Row Slider(const char* name, const char* caption, const char* entry, float min, float max, const char* format, float scale) {
    return [=](Engine::SceneObject* panel) {
        auto* slider = Kit::SliderRow(panel, name, caption, entry, min, max, false);
        slider->valueFormat = format;
        slider->displayScale = scale;
        slider->GetSceneObject()->AddComponent<TSetting>()->slider = slider;
        return Kit::RectOf(slider);
    };
}

Row Text(const char* name, const char* text, const char* entry) {
    return [=](Engine::SceneObject* panel) {
        auto* row = Kit::Box(name, panel, {Kit::RowWidth(), UITheme::Current().spacing.rowHeight * 0.7f});
        Kit::Label(row->GetSceneObject(), text, UITheme::Current().fontSizes.body, entry);
        return row;
    };
}

// The button that reopens the first-run consent dialogs; hidden where no consent step ran.
Row Privacy() {
    // Hands back the button's parent, so that stacking moves the whole row; with the button's own
    // rect, the button would shift inside a row that stays put.
    return [](Engine::SceneObject* panel) { return Kit::RectOf(BuildGDPRConsentFormButton(panel))->ParentRectTransform(); };
}

// One tab: `name` ends up in the object names ("Tab Game", "Panel Game"), `caption` and `entry` go
// to its button, and `rows` are built and stacked in list order.
struct Tab {
    const char* name;
    const char* caption;
    const char* entry;
    std::vector<Row> rows;
};

// The designed tabs in order. The second one holds the keyboard help, which the screen takes out
// on its first frame.
std::vector<Tab> Tabs() {
    using namespace Project;
    using namespace NorvixGames::VixGUI;
    // A tab's place here becomes its index in the manager's panels, so a tab inserted before
    // Controls would move the keyboard help off the second place.
    return {
        {"Game", "Game", "TabGame",
         {OnOff<DayNightCycleSwitch>("DayNightCycle", "Day-night cycle", "DayNightCycle", "On", "Off"),
          Switch<WeatherTypeSwitch>("WeatherType", "Weather", "Weather"),
          Slider<UIAudioVolume>("Volume", "Volume", "Volume", 0.f, 1.f, "%.0f%%", 100.f),
          Slider<UITrafficDensity>("TrafficDensity", "Traffic", "TrafficDensity", 0.f, 2.f, "%.0f%%", 100.f), Privacy()}},
        {"Controls", "Controls", "TabControls",
         {Text("Keys", "W A S D: drive   F: get in or out   Esc: pause", "ControlsKeys")}},
        {"Vehicle", "Vehicle", "TabVehicle",
         {OnOff<DriverHandsSwitch>("DriverHands", "Driver hands", "DriverHands", "Shown", "Hidden"),
          OnOff<VehicleDamagesSwitch>("Damages", "Damage", "Damages", "On", "Off"),
          Switch<VehiclePedalTypeSwitch>("PedalType", "Pedals", "Pedals"),
          Switch<VehicleSteeringTypeSwitch>("SteeringType", "Steering", "Steering")}},
        {"SteeringWheel", "Wheel", "TabWheel",
         {Slider<UISteeringSensitivity>("Sensitivity", "Sensitivity", "Sensitivity", 0.1f, 2.f, "%.2f", 1.f),
          Switch<UISteeringWheelAngleSwitch>("ScreenWheelAngle", "Screen wheel", "ScreenWheelAngle"),
          Switch<UIVehicleSteeringWheelAngleSwitch>("CarWheelAngle", "Car wheel", "CarWheelAngle")}},
        {"Graphics", "Graphics", "TabGraphics",
         {Switch<FrameRateSwitch>("FrameRate", "Frame rate", "FrameRate"),
          Switch<QualityLevelSwitch>("Quality", "Quality", "Quality"),
          Switch<RenderScaleSwitch>("RenderScale", "Resolution", "RenderScale")}},
        {"Language", "Language", "Language", {Switch<LocaleSwitch>("Locale", "Language", "Language")}},
    };
}

} // namespace

void BuildSettingsScreen() {
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UISettingsMenuScreen>("UISettingsMenuScreen", content);
    Kit::Backdrop(content, true);
    const UITheme& theme = UITheme::Current();
    auto* title = Kit::Title(content, "Settings", "Settings");

    const std::vector<Tab> tabs = Tabs();
    // The tabs sit centred in a bar as wide as the narrowest window.
    auto* bar = Kit::Box("Tabs", content,
                         {Kit::MinimumLayoutWidth - 2.f * theme.spacing.padding, theme.spacing.rowHeight});
    auto* layout = bar->GetSceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(theme.spacing.gap);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // With control and expansion off, the group only positions the buttons: each keeps the size
    // given to it below, and they stay packed round the middle instead of spreading over the bar.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    Kit::StackDown({title, bar}, 340.f);

    auto* manager = content->AddComponent<Engine::TabbedPanelManager>();
    for (const auto& tab : tabs) {
        auto* button = Kit::Button(bar->GetSceneObject(), std::string("Tab ") + tab.name, tab.caption, tab.entry,
                                   {TabWidth, theme.spacing.rowHeight});
        // Every panel fills the same content area, so the rows of two tabs would overlap if both
        // panels were active.
        auto* panel = Kit::Stretched(std::string("Panel ") + tab.name, content)->GetSceneObject();
        std::vector<Engine::RectTransform*> rows;
        // The rows come into being here; StackDown needs all of their rects together, so it
        // follows the loop.
        for (const auto& row : tab.rows) rows.push_back(row(panel));
        Kit::StackDown(rows, PanelTop);
        manager->panels.push_back({panel, button});
    }
    screen->panelManager = manager;
    // The open tab's caption in the accent colour.
    auto mark = [managerRef = Engine::Ref<Engine::TabbedPanelManager>(manager)](int open) {
        // The manager's own event keeps this callback, so it holds a Ref, which can be tested,
        // instead of a raw pointer that could dangle.
        if (!managerRef) return;
        const UITheme& look = UITheme::Current();
        const auto& items = managerRef->Panels();
        // Goes by the list as it is now, because tabs can be taken out after building; an entry
        // with no button or no "Label" child is skipped.
        for (size_t i = 0; i < items.size(); ++i)
            if (auto* tab = items[i].tabButton.Get())
                if (auto* label = tab->GetSceneObject()->FindChild("Label"))
                    label->GetComponent<Engine::Text>()->SetColor(static_cast<int>(i) == open ? look.palette.accent
                                                                                              : look.button.label);
    };
    // Colours the starting tab by hand, since the subscription below only covers later changes.
    mark(manager->currentPanelIndex);
    manager->OnPanelChanged.Add(mark);
    screen->backButton = Kit::Button(content, "Back", "Back", "Back");
    Kit::StackDown({Kit::RectOf(screen->backButton.Get())}, -250.f);
}

} // namespace Content
