/*
 * Drives the settings menu by its tabs, switches and sliders and compares what a row shows with
 * the record kept in QuickDB. Records that must exist beforehand are written in BeforeBoot, so the
 * game starts with them. The others come into being when a tab opens or a control changes. Several
 * settings share one record, so many checks also read the neighbouring fields to prove that a
 * change left them alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "Project/Scripts/Managers/AudioVolumeManager.h"
#include "Project/Scripts/Managers/DayManager.h"
#include "Project/Scripts/UI/Screens/UISettingsMenuScreen.h"
#include "Project/Scripts/Vehicles/Managers/VehicleDamageManager.h"
#include "Project/Scripts/Vehicles/Managers/VehicleDriverHandsManager.h"
#include "Project/Scripts/Managers/TrafficManager.h"
#include "engine/packages/RoadTraffic.h"
#include "Project/Scripts/Vehicles/Managers/VehicleSteeringManager.h"
#include "ScreensTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/ControlsSlider.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace ContentTesting {
namespace {

using namespace Project;
using NorvixGames::QuickDatabase::QuickDB;
using Steering = Vehicles::VehicleSteeringManager;

class SettingsControlsTest : public ScreensTest {
protected:
    void OpenTab(const std::string& tab) {
        // The menu is opened from the main menu when needed, so a test can call this repeatedly to
        // move between tabs.
        if (CurrentScreen() != "UISettingsMenuScreen") Click("UIMainMenuScreen", "Settings");
        Click("UISettingsMenuScreen", "Tabs/Tab " + tab);
    }
    std::string Shown(const std::string& row) {
        auto* object = Find("UISettingsMenuScreen", row);
        // A missing row gives a text that no expectation matches, so the check fails with a
        // readable message. A row that exists must carry a TextMultiSwitch.
        return object ? object->GetComponent<NorvixGames::VixGUI::TextMultiSwitch>()->valueText->GetText() : "(missing)";
    }
    Engine::ControlsSlider* SliderOf(const std::string& row) {
        // The row has to exist and its tab should be open: there is no null check here, unlike in
        // Shown.
        return Find("UISettingsMenuScreen", row)->GetComponent<Engine::ControlsSlider>();
    }
    static Steering::SaveData SteeringRecord() { return QuickDB::Get<Steering::SaveData>(Steering::SaveKey, {}); }
};

// A saved on-screen wheel angle of 450 degrees, which is no option.
class OddAngleTest : public SettingsControlsTest {
protected:
    // The fields are, in order, the sensitivity, the on-screen wheel angle and the car's wheel
    // angle. The last two tests of this fixture expect 0.7 and 900 to survive.
    void BeforeBoot() override { QuickDB::Set<Steering::SaveData>(Steering::SaveKey, {0.7f, 450.f, 900.f}); }
};

TEST_F(SettingsControlsTest, OpeningTheSettingsShowsEachSwitchsSettingAndSavesItUnchanged) {
    // The showroom has no day manager of its own, so one is added here and given a step to start
    // before the Game tab opens.
    Make("Day")->AddComponent<Managers::DayManager>();
    Step();
    const struct {
        const char* tab;
        const char* row;
        const char* shown;
        const char* key;
    } cases[] = {
        {"Game", "Panel Game/DayNightCycle", "Off", Managers::DayManager::SaveKeyName},
        {"Game", "Panel Game/WeatherType", "Clear", Managers::DayManager::SaveKeyName},
        {"Vehicle", "Panel Vehicle/DriverHands", "Shown", Vehicles::VehicleDriverHandsManager::SaveKey},
        {"Vehicle", "Panel Vehicle/Damages", "On", Vehicles::VehicleDamageManager::SaveKey},
        {"SteeringWheel", "Panel SteeringWheel/ScreenWheelAngle", "1080", Steering::SaveKey},
        {"SteeringWheel", "Panel SteeringWheel/CarWheelAngle", "1080", Steering::SaveKey},
    };
    // The absence of all records is checked before any tab opens. Inside the second loop it would
    // fail on WeatherType, whose record DayNightCycle has already caused to be saved under the
    // same key.
    for (const auto& c : cases) EXPECT_FALSE(QuickDB::Has(c.key)) << c.key;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        OpenTab(c.tab);
        EXPECT_EQ(Shown(c.row), c.shown);
        EXPECT_TRUE(QuickDB::Has(c.key));
    }
    EXPECT_TRUE(QuickDB::Get<Vehicles::VehicleDamageManager::SaveData>(Vehicles::VehicleDamageManager::SaveKey, {}).Damages);
    EXPECT_EQ(SteeringRecord().UISteeringWheelAngle, 1080.f);
}

// The showroom runs no day manager: the Game tab works on the saved day record itself.
class SavedDayTest : public SettingsControlsTest {
protected:
    // The day is written before the boot, with values that differ from the Off and Clear shown for
    // a fresh day, so the rows can't pass by showing defaults.
    void BeforeBoot() override {
        Managers::DayData day;
        day.Hour = 9;
        day.WeatherType = "Rain";
        day.DayNightCycle = true;
        QuickDB::Set(Managers::DayManager::SaveKeyName, day);
    }
    static Managers::DayData Day() { return QuickDB::Get<Managers::DayData>(Managers::DayManager::SaveKeyName, {}); }
};

TEST_F(SavedDayTest, WithoutADayManagerTheGameTabShowsAndChangesTheSavedDay) {
    // If a manager existed, the tab could work through it and the test would no longer cover the
    // saved record.
    ASSERT_EQ(Managers::DayManager::Instance(), nullptr);
    OpenTab("Game");
    EXPECT_EQ(Shown("Panel Game/DayNightCycle"), "On");
    EXPECT_EQ(Shown("Panel Game/WeatherType"), "Rain");
    Click("UISettingsMenuScreen", "Panel Game/DayNightCycle/Switch/Next/Button");
    Click("UISettingsMenuScreen", "Panel Game/WeatherType/Switch/Next/Button");
    EXPECT_EQ(Shown("Panel Game/DayNightCycle"), "Off");
    EXPECT_EQ(Shown("Panel Game/WeatherType"), "Storm");
    // The record is read back after both clicks, so the weather change must also have kept the
    // earlier change of the cycle.
    const auto day = Day();
    EXPECT_FALSE(day.DayNightCycle);
    EXPECT_EQ(day.WeatherType, "Storm");
    EXPECT_EQ(day.Hour, 9) << "the clock is left as saved";
}

TEST_F(SettingsControlsTest, TheTrafficSliderStoresTheDensity) {
    OpenTab("Game");
    auto* slider = SliderOf("Panel Game/TrafficDensity");
    EXPECT_FLOAT_EQ(slider->MainSlider()->Value(), 1.f);
    slider->MainSlider()->SetValue(0.5f);
    // The store is read straight after SetValue, with no step between, so saving has to happen
    // within the change event.
    EXPECT_FLOAT_EQ(QuickDB::Get<TrafficManager::TrafficData>(TrafficManager::SaveKey, {}).Density, 0.5f);
    EXPECT_EQ(slider->valueText->GetText(), "50%");
}

TEST_F(OddAngleTest, ASavedAngleThatIsNoOptionBecomes180AndIsSavedAtOnce) {
    OpenTab("SteeringWheel");
    EXPECT_EQ(Shown("Panel SteeringWheel/ScreenWheelAngle"), "180");
    // No switch has been clicked: opening the tab alone replaces 450 with 180 in the record.
    const auto record = SteeringRecord();
    EXPECT_EQ(record.UISteeringWheelAngle, 180.f);
    EXPECT_EQ(record.CarSteeringWheelAngle, 900.f);
    EXPECT_FLOAT_EQ(record.Sensitivity, 0.7f);
}

TEST_F(OddAngleTest, ChoosingAnAngleStoresThatAngleAndLeavesTheRestOfTheRecord) {
    OpenTab("SteeringWheel");
    // The switch starts at 180, which replaced the saved 450 when the tab opened, and five steps
    // forward bring it to 1080.
    for (int i = 0; i < 5; ++i) Click("UISettingsMenuScreen", "Panel SteeringWheel/ScreenWheelAngle/Switch/Next/Button");
    EXPECT_EQ(Shown("Panel SteeringWheel/ScreenWheelAngle"), "1080");
    const auto record = SteeringRecord();
    EXPECT_EQ(record.UISteeringWheelAngle, 1080.f);
    EXPECT_EQ(record.CarSteeringWheelAngle, 900.f);
    EXPECT_FLOAT_EQ(record.Sensitivity, 0.7f);
}

TEST_F(SettingsControlsTest, ALanguageChangeRelabelsTheOnOffSwitchesAndSavesTheirSettingsAgain) {
    OpenTab("Vehicle");
    // The tab is already open, so the manager now holds false while the record still says true, as
    // the next line asserts. The false read at the end must therefore have been written by the
    // language change.
    Vehicles::VehicleDamageManager::SetDamages(false);
    ASSERT_TRUE(QuickDB::Get<Vehicles::VehicleDamageManager::SaveData>(Vehicles::VehicleDamageManager::SaveKey, {}).Damages);
    NorvixGames::VixGUI::LocalizationManager::SelectLocale(Engine::LocaleIdentifier{"de"});
    EXPECT_EQ(Shown("Panel Vehicle/Damages"), "Aus");
    EXPECT_EQ(Shown("Panel Vehicle/DriverHands"), "Sichtbar");
    EXPECT_FALSE(QuickDB::Get<Vehicles::VehicleDamageManager::SaveData>(Vehicles::VehicleDamageManager::SaveKey, {}).Damages);
}

TEST_F(SettingsControlsTest, ASliderShowsTheStoredValueWhenItIsEnabled) {
    // The volume is set before the tab opens, so the slider has to fetch 0.3 when it is enabled
    // rather than be told of a change.
    AudioVolumeManager::SetVolume(0.3f);
    OpenTab("Game");
    auto* volume = SliderOf("Panel Game/Volume");
    EXPECT_FLOAT_EQ(volume->MainSlider()->Value(), 0.3f);
    EXPECT_EQ(volume->valueText->GetText(), "30%");
}

TEST_F(SettingsControlsTest, SlidersStoreTheirValueAtOnceNeverBelowZeroAndLeaveOtherFieldsAlone) {
    // The cases run in order on one game and build on each other: the third expects volume 0
    // because the second left it there. Each one checks both records, so a slider that wrote to
    // the wrong one would show up.
    const struct {
        const char* tab;
        const char* row;
        float value;
        float volume;
        float sensitivity;
    } cases[] = {
        {"Game", "Panel Game/Volume", 0.4f, 0.4f, 1.f},
        {"Game", "Panel Game/Volume", -0.5f, 0.f, 1.f},
        {"SteeringWheel", "Panel SteeringWheel/Sensitivity", 1.5f, 0.f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.value));
        OpenTab(c.tab);
        auto* slider = SliderOf(c.row)->MainSlider();
        // The lower limit is moved to -1 so that -0.5 is within the slider's range. The stored 0
        // then has to come from the code that saves the value, not from the slider's own limit.
        slider->SetMinValue(-1.f);
        slider->SetValue(c.value);
        // In the audio record the volume is held in the field called Density.
        EXPECT_FLOAT_EQ(QuickDB::Get<AudioVolumeManager::AudioData>(AudioVolumeManager::SaveKey, {}).Density, c.volume);
        EXPECT_FLOAT_EQ(SteeringRecord().Sensitivity, c.sensitivity);
        EXPECT_EQ(SteeringRecord().CarSteeringWheelAngle, 1080.f);
    }
}

TEST_F(SettingsControlsTest, ASliderValueThatIsNotFiniteIsRefused) {
    OpenTab("SteeringWheel");
    // The capture has to exist before the event is raised, or the warning would go unrecorded.
    Engine::Log::Capture log;
    // The event is raised directly, so the NaN reaches the listeners without passing through the
    // slider's own value handling. The sensitivity must stay at its default of 1.
    SliderOf("Panel SteeringWheel/Sensitivity")->OnValueChanged.Invoke(std::nanf(""));
    EXPECT_FLOAT_EQ(Steering::Sensitivity(), 1.f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not finite"));
}

} // namespace
} // namespace ContentTesting
