/*
 * Runs the same typed tests over five pairs of switch and manager, then checks the fallbacks on
 * the frame rate pair alone. A traits struct describes each pair by its save key, the index of its
 * initial option and its option keys and texts, and the typed tests take their expected options
 * from there. The base fixture writes the settings assets before a manager first loads them. A
 * test then opens a switch rig, clicks or changes the language, and compares the shown text, the
 * record in QuickDB and the number of change notices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/GraphicSettings/FrameRateSwitch.h"
#include "NorvixGames/VixGUI/GraphicSettings/QualityLevelSwitch.h"
#include "NorvixGames/VixGUI/GraphicSettings/RenderScaleSwitch.h"
#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "NorvixGames/VixGUI/MultiSwitch/SwitchTestSupport.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionsTestSupport.h"
#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalTypeSwitch.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeSwitch.h"
#include "engine/core/Log.h"

namespace NorvixGames::VixGUI {
namespace {

using QuickDatabase::QuickDB;
using Strings = std::vector<std::string>;

// One member of the saved-option family, with the options of the test settings.
template <class SwitchT, class ManagerT>
struct Member {
    using Switch = SwitchT;
    using Manager = ManagerT;
};

// The three lists run parallel: index i is the same option in each, in the order of the "Options"
// array the fixture writes. `initial` is an index into them, so 1 means "60" here. A change to the
// fixture's JSON or string tables must be repeated in these structs.
struct FrameRates : Member<FrameRateSwitch, FrameRateManager> {
    static constexpr const char* key = "frame_rate";
    static constexpr int initial = 1;
    static Strings Keys() { return {"30", "60", "120"}; }
    static Strings English() { return {"30 FPS", "60 FPS", "120 FPS"}; }
    static Strings German() { return {"30 BpS", "60 BpS", "120 BpS"}; }
};
// Index 0 matches "InitialOptionAndroid" ("low") in the fixture's settings, not the general
// "InitialOption" ("high"), so the tests expect the Android value to be picked. RenderScales does
// the same with "half".
struct QualityLevels : Member<QualityLevelSwitch, QualityLevelManager> {
    static constexpr const char* key = "quality_level";
    static constexpr int initial = 0;
    static Strings Keys() { return {"low", "mid", "high"}; }
    static Strings English() { return {"Low", "Medium", "High"}; }
    static Strings German() { return {"Niedrig", "Mittel", "Hoch"}; }
};
struct RenderScales : Member<RenderScaleSwitch, RenderScaleManager> {
    static constexpr const char* key = "render_scale";
    static constexpr int initial = 0;
    static Strings Keys() { return {"half", "three", "full"}; }
    static Strings English() { return {"Half", "Three quarters", "Full"}; }
    static Strings German() { return {"Halb", "Dreiviertel", "Voll"}; }
};
struct PedalTypes : Member<VehiclePedalTypeSwitch, VehiclePedalTypeManager> {
    static constexpr const char* key = "pedal_type";
    static constexpr int initial = 0;
    static Strings Keys() { return {"Buttons", "Slider"}; }
    static Strings English() { return {"Buttons", "Slider"}; }
    static Strings German() { return {"Tasten", "Regler"}; }
};
// Key and text differ here: the key "Button" is shown as "Buttons". Records are compared with
// Keys() and the shown text with English() or German(), so mixing the two up fails on this member.
struct SteeringTypes : Member<VehicleSteeringTypeSwitch, VehicleSteeringTypeManager> {
    static constexpr const char* key = "steering_type";
    static constexpr int initial = 1;
    static Strings Keys() { return {"Button", "Wheel"}; }
    static Strings English() { return {"Buttons", "Wheel"}; }
    static Strings German() { return {"Tasten", "Lenkrad"}; }
};

template <class M>
class SavedOptionSchemeTest : public Testing::SavedOptionsTest {
protected:
    using Manager = typename M::Manager;
    using SaveData = typename Manager::SaveData;
    // Opening a switch already adds one notice, so tests set this back to 0 before the action they
    // measure.
    int changes = 0;

    // The base call comes first, so the test's own assets and directories are in place before the
    // manager is touched.
    void SetUp() override {
        SavedOptionsTest::SetUp();
        Manager::OnChange().Add([this] { ++changes; });
    }
    static std::string Saved() { return QuickDB::Get<SaveData>(M::key, SaveData{"<none>"}).value; }
    static std::string At(const Strings& list, int i) { return list[static_cast<size_t>(i)]; }

    // A looping switch with the member's component on its object, past its first frame.
    std::unique_ptr<Testing::SwitchRig> Open() {
        // The rig starts without values, so the items a test sees were put there by the member's
        // component. The Step() after it gives that component the frame it needs to fill the
        // switch.
        auto rig = std::make_unique<Testing::SwitchRig>(Testing::SwitchRig::Options{
            .values = {}, .isLoop = true, .extra = [](Engine::SceneObject* o) { o->AddComponent<typename M::Switch>(); }});
        Step();
        return rig;
    }
};

using Members = ::testing::Types<FrameRates, QualityLevels, RenderScales, PedalTypes, SteeringTypes>;
// Each TYPED_TEST below runs once per type in Members, so a new member needs only a traits struct
// and an entry in that list.
TYPED_TEST_SUITE(SavedOptionSchemeTest, Members);

TYPED_TEST(SavedOptionSchemeTest, FirstLaunchReadsTheInitialOptionAndWritesNothing) {
    using M = TypeParam;
    // The fixture is a base class that depends on TypeParam, so its members must be reached
    // through this-> or TestFixture::.
    const auto* current = TypeParam::Manager::Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Key, this->At(M::Keys(), M::initial));
    EXPECT_EQ(TypeParam::Manager::GetOptionKeys(), M::Keys());
    // Pointers are compared, so the fallback has to return the very option held by the settings,
    // not an equal copy.
    EXPECT_EQ(TypeParam::Manager::GetInitialOption(), current);
    EXPECT_FALSE(QuickDB::Has(M::key));
    EXPECT_EQ(this->changes, 0);
}

TYPED_TEST(SavedOptionSchemeTest, OpeningTheSwitchShowsTheCurrentOptionAndSavesIt) {
    using M = TypeParam;
    auto rig = this->Open();
    EXPECT_EQ(rig->text->GetText(), this->At(M::English(), M::initial));
    EXPECT_EQ(rig->multiSwitch->CurrentItem(), M::initial);
    EXPECT_EQ(rig->multiSwitch->ItemCount(), static_cast<int>(M::Keys().size()));
    // Reading the manager leaves no record, but opening the switch makes the initial option a
    // saved choice, with a single notice.
    EXPECT_EQ(this->Saved(), this->At(M::Keys(), M::initial));
    EXPECT_EQ(this->changes, 1);
}

TYPED_TEST(SavedOptionSchemeTest, AStepSavesAtOnceAndNotifies) {
    using M = TypeParam;
    auto rig = this->Open();
    const int count = static_cast<int>(M::Keys().size());
    // Taking `count` steps makes the looping switch wrap and end where it began. For the frame
    // rates, with initial 1 and count 3, `expected` runs 2, 0, 1, which is "120", "30", "60".
    for (int step = 1; step <= count; ++step) {
        const int expected = (M::initial + step) % count;
        this->changes = 0;
        rig->next->Click();
        // No frame runs between the click and this read, so the save has to happen inside the
        // click itself.
        EXPECT_EQ(this->Saved(), this->At(M::Keys(), expected));
        EXPECT_EQ(this->changes, 1);
        EXPECT_EQ(TypeParam::Manager::Current()->Key, this->At(M::Keys(), expected));
        EXPECT_EQ(rig->text->GetText(), this->At(M::English(), expected));
    }
}

TYPED_TEST(SavedOptionSchemeTest, ALanguageChangeRebuildsInTheNewLanguageAndSavesAgain) {
    using M = TypeParam;
    auto rig = this->Open();
    rig->next->Click();
    const int chosen = (M::initial + 1) % static_cast<int>(M::Keys().size());
    this->changes = 0;
    // Discards what the rig recorded while opening and clicking, so the next Take() holds just the
    // effect of the language change.
    rig->Take();

    // The choice survives the rebuild by its place in the list: for the frame rates `chosen` is 2,
    // so "120 FPS" becomes "120 BpS" while the saved key stays "120". The checks follow without a
    // frame, so the rebuild must be immediate.
    LocalizationManager::SelectLocale(Engine::LocaleIdentifier("de"));
    EXPECT_EQ(rig->text->GetText(), this->At(M::German(), chosen));
    EXPECT_EQ(rig->Take(), (Testing::Switches{{this->At(M::German(), chosen), chosen}}));
    EXPECT_EQ(this->Saved(), this->At(M::Keys(), chosen));
    EXPECT_EQ(this->changes, 1);

    // A destroyed switch no longer follows the language.
    Engine::Object::Destroy(rig->object);
    this->Step();
    LocalizationManager::SelectLocale(Engine::LocaleIdentifier("en"));
    // The 1 is still the notice from the change to German; a switch that kept listening would have
    // made it 2.
    EXPECT_EQ(this->changes, 1);
}

TYPED_TEST(SavedOptionSchemeTest, ASavedKeyThatNamesNoOptionFallsBackToTheInitialOne) {
    using M = TypeParam;
    QuickDB::Set<typename TestFixture::SaveData>(M::key, {"gone"});
    ASSERT_NE(TypeParam::Manager::Current(), nullptr);
    EXPECT_EQ(TypeParam::Manager::Current()->Key, this->At(M::Keys(), M::initial));
    // Current() falls back for the caller but leaves the unknown key in the record. Only opening
    // the switch, below, replaces it.
    EXPECT_EQ(this->Saved(), "gone");

    auto rig = this->Open();
    EXPECT_EQ(this->Saved(), this->At(M::Keys(), M::initial));
}

// The fallbacks, told on the frame rate (the scheme is one template).
class SavedOptionFallbackTest : public Testing::SavedOptionsTest {
protected:
    std::unique_ptr<Testing::SwitchRig> Open() {
        // The "stale" value stands in the switch before the component runs, so a test can tell
        // whether the component really replaced the items, even with an empty list.
        auto rig = std::make_unique<Testing::SwitchRig>(Testing::SwitchRig::Options{
            .values = {"stale"}, .extra = [](Engine::SceneObject* o) { o->AddComponent<FrameRateSwitch>(); }});
        Step();
        return rig;
    }
    static std::string Saved() {
        return QuickDB::Get<FrameRateManager::SaveData>("frame_rate", {"<none>"}).value;
    }
};

TEST_F(SavedOptionFallbackTest, WithoutAnInitialOptionThereIsNoCurrentOneAndItIsReportedOnce) {
    Write("FrameRateSettings", R"({"InitialOption":"90","Options":[)"
                               R"({"Key":"30","Limit":30,"DisplayText":{"table":"Settings","entry":"fr30"}},)"
                               R"({"Key":"60","Limit":60,"DisplayText":{"table":"Settings","entry":"fr60"}}]})");
    // The capture starts before the first manager call, because the error is logged on the first
    // lookup. "90" matches neither "30" nor "60", and the three lookups that follow may log it
    // just once between them.
    Engine::Log::Capture log;
    EXPECT_EQ(FrameRateManager::CurrentFrameRate(), nullptr);
    EXPECT_EQ(FrameRateManager::GetInitialOption(), nullptr);
    EXPECT_EQ(FrameRateManager::CurrentFrameRate(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("FrameRateSettings"));
    EXPECT_FALSE(QuickDB::Has("frame_rate"));

    // The switch shows page 0, which becomes the choice.
    auto rig = Open();
    EXPECT_EQ(rig->multiSwitch->CurrentItem(), 0);
    EXPECT_EQ(rig->text->GetText(), "30 FPS");
    EXPECT_EQ(Saved(), "30");
    // The initial option is still missing, but the record "30" now names an option, so the lookup
    // succeeds.
    EXPECT_EQ(FrameRateManager::CurrentFrameRate()->Limit, 30);
}

TEST_F(SavedOptionFallbackTest, AnEmptyOptionListShowsNothingAndSavesNothing) {
    Write("FrameRateSettings", R"({"InitialOption":"60","Options":[]})");
    Engine::Log::Capture log;
    auto rig = Open();
    EXPECT_EQ(rig->multiSwitch->ItemCount(), 0);
    EXPECT_EQ(rig->text->GetText(), "");
    // Stepping through zero items must neither fail nor save anything, and must not add a second
    // error to the one counted below.
    rig->next->Click();
    rig->previous->Click();
    EXPECT_FALSE(QuickDB::Has("frame_rate"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(SavedOptionFallbackTest, AMissingSettingsAssetMeansNoOptions) {
    // SetUp has already written this asset, but nothing has loaded it yet, so removing it now
    // makes the first load fail.
    std::filesystem::remove(resources / "FrameRateSettings.json");
    Engine::Log::Capture log;
    EXPECT_EQ(FrameRateManager::Settings(), nullptr);
    EXPECT_TRUE(FrameRateManager::GetOptions().empty());
    EXPECT_EQ(FrameRateManager::CurrentFrameRate(), nullptr);
    EXPECT_EQ(FrameRateManager::CurrentFrameRate(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    auto rig = Open();
    EXPECT_FALSE(QuickDB::Has("frame_rate"));
}

} // namespace
} // namespace NorvixGames::VixGUI
