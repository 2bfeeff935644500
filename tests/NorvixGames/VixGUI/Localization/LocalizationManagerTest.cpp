/*
 * Runs the language choice from the saved record through LocalizationManager to the engine's
 * localization service, and on to the buttons, texts and switches that follow it. Most tests
 * prepare the "locale" record first, call Initialize, and only then create interface components,
 * which read the selected language as they are created. Later choices must show up in three
 * places: the record, the service and the change event, counted by localeChanges. The canvas tests
 * add a replaceable UI scene and check that the language screen takes part in viewport history.
 */
#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/GraphicSettings/FrameRateSwitch.h"
#include "NorvixGames/VixGUI/Localization/LocaleSelectButton.h"
#include "NorvixGames/VixGUI/Localization/LocaleSettings.h"
#include "NorvixGames/VixGUI/Localization/LocaleSwitch.h"
#include "NorvixGames/VixGUI/Localization/LocalizationCanvasCloseButton.h"
#include "NorvixGames/VixGUI/Localization/LocalizationCanvasOpenButton.h"
#include "NorvixGames/VixGUI/Localization/LocalizationMenuScreen.h"
#include "NorvixGames/VixGUI/Localization/SelectedLocaleIconImage.h"
#include "NorvixGames/VixGUI/Localization/SelectedLocaleNameText.h"
#include "NorvixGames/VixGUI/MultiSwitch/SwitchTestSupport.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionsTestSupport.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "NorvixGames/VixGUI/VixGUITestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/LocalizationSettings.h"

namespace NorvixGames::VixGUI {
namespace {

using Engine::LocaleIdentifier;
using QuickDatabase::QuickDB;
using Trace = std::vector<std::string>;

// The test settings offer English ("en") and German ("de"); the service starts in English.
class LocalizationManagerTest : public Testing::SavedOptionsTest {
protected:
    // Filled by the animators' OnPlay listeners in MakeSelectButton and emptied by Take(), so each
    // check sees only the plays since the one before.
    Trace trace;
    int localeChanges = 0;

    void SetUp() override {
        SavedOptionsTest::SetUp();
        // Subscribed before a test calls Initialize, so a change announced during start-up would
        // be counted too.
        LocalizationManager::OnLocaleChange().Add([this] { ++localeChanges; });
    }
    static std::string ServiceLocale() {
        return Engine::LocalizationSettings::Instance().SelectedLocale()->Identifier.Code;
    }
    static std::string Saved() { return QuickDB::Get<LocalizationManager::SaveData>("locale", {"<none>"}).value; }
    Trace Take() { return std::exchange(trace, {}); }

    // Awake is held back until the locale, both animators and their listeners are in place. The
    // button plays its first look when it wakes, so resuming earlier would leave that look without
    // an animator or out of the trace.
    LocaleSelectButton* MakeSelectButton(const std::string& code) {
        runtime->SuspendAwakeForTest();
        auto* object = Make("Select " + code);
        auto* button = object->AddComponent<LocaleSelectButton>();
        button->locale = LocaleIdentifier(code);
        button->select = Testing::MakeAnimator(object, "Select", 0.1f);
        button->deselect = Testing::MakeAnimator(object, "Deselect", 0.1f);
        button->select->OnPlay.AddListener([this, code] { trace.push_back(code + " select"); });
        button->deselect->OnPlay.AddListener([this, code] { trace.push_back(code + " deselect"); });
        runtime->ResumeAwakeForTest();
        return button;
    }
};

// With no record, the service's own choice stands, and Initialize neither writes a record nor
// announces a change. Reading the selected locale for the icon and the name must not write one
// either.
TEST_F(LocalizationManagerTest, FirstLaunchKeepsTheServicesLocaleAndStoresNothing) {
    auto* flag = runtime->CreateAsset<Engine::Sprite>();
    // Entry 0 is the English one, as the icon check below shows. The sprite has to be set before
    // SelectedLocaleIconImage is created, because the image is compared without a step in between.
    LocaleSettings::GetInstance()->Locales[0].Icon = flag;
    Engine::Log::Capture log;
    LocalizationManager::Initialize();
    EXPECT_EQ(ServiceLocale(), "en");
    EXPECT_EQ(LocalizationManager::LocalizationViewport(), nullptr);
    EXPECT_TRUE(log.Entries().empty());

    auto* object = Make("Selected");
    // The image and the text come before the adapters that write to them.
    auto* image = object->AddComponent<Engine::Image>();
    auto* text = object->AddComponent<Engine::RichText>();
    object->AddComponent<SelectedLocaleIconImage>();
    object->AddComponent<SelectedLocaleNameText>();
    EXPECT_EQ(image->GetSprite(), flag);
    EXPECT_EQ(text->GetText(), "English");
    ASSERT_NE(LocalizationManager::GetSelectedLocale(), nullptr);
    EXPECT_EQ(LocalizationManager::GetSelectedLocale()->Name, "English");
    EXPECT_TRUE(LocalizationManager::IsSelectedLocale(LocaleIdentifier("en")));
    EXPECT_FALSE(QuickDB::Has("locale"));
    EXPECT_EQ(localeChanges, 0);
}

// The localized string is checked as well as the code, to show that table lookups really follow
// the restored language.
TEST_F(LocalizationManagerTest, TheSavedLanguageIsAppliedAtStart) {
    QuickDB::Set<LocalizationManager::SaveData>("locale", {"de"});
    LocalizationManager::Initialize();
    EXPECT_EQ(ServiceLocale(), "de");
    EXPECT_EQ(Engine::LocalizedString("Settings", "high").GetLocalizedString(), "Hoch");
}

TEST_F(LocalizationManagerTest, ASavedCodeThatNoEntryHasKeepsTheServicesLocale) {
    // Moves the service away from its starting locale, so that "de" after Initialize means the
    // locale was kept and not reset to English.
    Engine::LocalizationSettings::Instance().SetSelectedLocale("de");
    QuickDB::Set<LocalizationManager::SaveData>("locale", {"fr"});
    LocalizationManager::Initialize();
    EXPECT_EQ(ServiceLocale(), "de");
    // The manager reports no selection at all, although the service runs in German and German is
    // an offered entry. The selection follows the saved code "fr", which matches nothing, so code
    // that uses GetSelectedLocale must handle null.
    EXPECT_EQ(LocalizationManager::GetSelectedLocale(), nullptr);
    EXPECT_FALSE(LocalizationManager::IsSelectedLocale(LocaleIdentifier("de")));

    auto* object = Make("Selected");
    auto* text = object->AddComponent<Engine::RichText>();
    text->SetText("Language");
    object->AddComponent<SelectedLocaleNameText>();
    // Without a selected entry the text keeps what it had, and the unknown code stays in the
    // record.
    EXPECT_EQ(text->GetText(), "Language");
    EXPECT_EQ(Saved(), "fr");
}

// Each choice makes all enabled buttons play again, not just the two whose state changed. The
// trace lists them in creation order, English before German, so swapping the two MakeSelectButton
// calls would change the expected traces.
TEST_F(LocalizationManagerTest, SelectButtonsStoreTheChoiceAndAllReplayTheirLook) {
    LocalizationManager::Initialize();
    auto* english = MakeSelectButton("en");
    auto* german = MakeSelectButton("de");
    auto* nameObject = Make("Name");
    auto* name = nameObject->AddComponent<Engine::RichText>();
    nameObject->AddComponent<SelectedLocaleNameText>();
    EXPECT_EQ(Take(), (Trace{"en select", "de deselect"}));

    // The language already selected is stored and announced again.
    english->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Saved(), "en");
    EXPECT_EQ(localeChanges, 1);
    EXPECT_EQ(Take(), (Trace{"en select", "de deselect"}));

    german->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Saved(), "de");
    EXPECT_EQ(ServiceLocale(), "de");
    EXPECT_EQ(localeChanges, 2);
    EXPECT_EQ(Take(), (Trace{"en deselect", "de select"}));
    EXPECT_EQ(name->GetText(), "Deutsch");

    // A disabled button does not follow.
    german->SetEnabled(false);
    // Selecting by name goes past the buttons. The enabled English button still reacts, while the
    // disabled German one plays no "de deselect".
    LocalizationManager::SelectLocale("English");
    EXPECT_EQ(Take(), Trace{"en select"});
    EXPECT_EQ(name->GetText(), "English");
}

// A language switch raises its selection when it is created, and that counts as choosing the
// language: one change event, even though German was already active. That event makes the frame
// rate switch rebuild its texts and notify once.
TEST_F(LocalizationManagerTest, OpeningALanguageSwitchSelectsTheShownLanguageOnceAndRebuildsTheOthers) {
    QuickDB::Set<LocalizationManager::SaveData>("locale", {"de"});
    LocalizationManager::Initialize();
    Testing::SwitchRig frameRate({.extra = [](Engine::SceneObject* o) { o->AddComponent<FrameRateSwitch>(); }});
    Step();
    ASSERT_EQ(frameRate.text->GetText(), "60 BpS");
    // Drops the notice from creation, so the later Take() shows only what the language switch
    // caused.
    frameRate.Take();

    Testing::SwitchRig language({.extra = [](Engine::SceneObject* o) { o->AddComponent<LocaleSwitch>(); }});
    Step();
    EXPECT_EQ(language.text->GetText(), "Deutsch");
    EXPECT_EQ(language.multiSwitch->ItemCount(), 2);
    EXPECT_EQ(localeChanges, 1);
    EXPECT_EQ(frameRate.Take(), (Testing::Switches{{"60 BpS", 1}}));

    // German is the last entry: without loop, next does nothing.
    language.next->Click();
    EXPECT_EQ(localeChanges, 1);
    // Goes from index 1, German, to index 0, English. That saves the choice, changes the service
    // and brings the frame rate text from "60 BpS" to "60 FPS" with one more change event.
    language.previous->Click();
    EXPECT_EQ(Saved(), "en");
    EXPECT_EQ(ServiceLocale(), "en");
    EXPECT_EQ(frameRate.text->GetText(), "60 FPS");
    EXPECT_EQ(localeChanges, 2);
}

// Works without a call to Initialize. An unknown name throws before anything is stored or
// announced: the record stays "de" and the count stays 1.
TEST_F(LocalizationManagerTest, SelectingByNameNeedsAnEntryOfThatName) {
    LocalizationManager::SelectLocale("Deutsch");
    EXPECT_EQ(Saved(), "de");
    EXPECT_THROW(LocalizationManager::SelectLocale("Klingon"), std::invalid_argument);
    EXPECT_EQ(Saved(), "de");
    EXPECT_EQ(localeChanges, 1);
    LocalizationManager::SelectLocale(*LocalizationManager::GetLocaleInfoByName("English"));
    EXPECT_EQ(ServiceLocale(), "en");
}

// "UIScene" with screen A and, when asked, the language screen.
class LocalizationCanvasTest : public LocalizationManagerTest {
protected:
    Testing::ScreenA* a = nullptr;
    LocalizationMenuScreen* menu = nullptr;

    // LoadUI replaces the builder registered under the UI scene's name. The registry is reached
    // through static calls and is not rebuilt by this fixture, so the earlier builder is copied
    // here and put back in TearDown.
    void SetUp() override {
        LocalizationManagerTest::SetUp();
        if (auto* builder = Engine::SceneRegistry::BuilderOf(ViewportManager::UI_SCENE_NAME)) original = *builder;
    }
    void TearDown() override {
        if (original)
            Engine::SceneRegistry::Register(ViewportManager::UI_SCENE_NAME, -1, original);
        else
            Engine::SceneRegistry::Unregister(ViewportManager::UI_SCENE_NAME);
        LocalizationManagerTest::TearDown();
    }
    // The order matters: the scene is registered before InitializeOnLoad, and the step lets it
    // load before the localization manager looks for a language viewport. Only then is screen A
    // made current. The final half second is longer than the 0.1 second animators of the language
    // screen.
    void LoadUI(bool withLanguageScreen) {
        // Runs when the scene is built, not at registration, so a and menu stay null until then.
        // Without the language screen menu remains null, and tests must not use it.
        Engine::SceneRegistry::Register(ViewportManager::UI_SCENE_NAME, -1, [this, withLanguageScreen] {
            a = Testing::BuildScreen<Testing::ScreenA>("A", nullptr);
            if (!withLanguageScreen) return;
            // The screen needs its show and hide animators before it wakes.
            runtime->SuspendAwakeForTest();
            auto* object = Engine::UI::CreateCanvas("Language")->GetSceneObject();
            menu = object->AddComponent<LocalizationMenuScreen>();
            menu->show = Testing::MakeAnimator(object, "Show", 0.1f);
            menu->hide = Testing::MakeAnimator(object, "Hide", 0.1f);
            runtime->ResumeAwakeForTest();
        });
        ViewportManager::InitializeOnLoad();
        Step();
        LocalizationManager::Initialize();
        ViewportManager::ChangeViewport(Viewport::Create<Testing::ScreenA>(0), true);
        runtime->RunFor(0.5f);
    }
    Engine::Button* MakeButton(bool open) {
        auto* object = Make(open ? "Open" : "Close");
        if (open)
            object->AddComponent<LocalizationCanvasOpenButton>();
        else
            object->AddComponent<LocalizationCanvasCloseButton>();
        // No button is added here by hand; the open or close component brings its own.
        return object->GetComponent<Engine::Button>();
    }

private:
    // Empty when no builder was registered before the test. TearDown then unregisters the name
    // instead of restoring a builder.
    Engine::SceneRegistry::Builder original;
};

// Viewports and loaded flags are compared right after each click, with no time passing, so the
// change has to happen within the click itself.
TEST_F(LocalizationCanvasTest, TheLanguageScreenOpensWithHistoryAndClosesByGoingBack) {
    LoadUI(true);
    auto aViewport = ViewportManager::CurrentViewport();
    ASSERT_NE(LocalizationManager::LocalizationViewport(), nullptr);

    MakeButton(true)->Click();
    EXPECT_EQ(ViewportManager::CurrentViewport(), LocalizationManager::LocalizationViewport());
    EXPECT_TRUE(menu->IsLoaded());
    EXPECT_FALSE(a->IsLoaded());

    auto* close = MakeButton(false);
    close->Click();
    EXPECT_EQ(ViewportManager::CurrentViewport(), aViewport);
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_FALSE(menu->IsLoaded());

    // Closing while another viewport is current does nothing.
    close->Click();
    EXPECT_EQ(ViewportManager::CurrentViewport(), aViewport);
    EXPECT_TRUE(a->IsLoaded());
}

// Without a language viewport both show and hide leave the current one alone. Hide must not simply
// go back, or it would leave screen A.
TEST_F(LocalizationCanvasTest, WithoutALanguageScreenTheCurrentViewportStays) {
    LoadUI(false);
    auto aViewport = ViewportManager::CurrentViewport();
    EXPECT_EQ(LocalizationManager::LocalizationViewport(), nullptr);
    LocalizationManager::ShowLocalizationCanvas();
    EXPECT_EQ(ViewportManager::CurrentViewport(), aViewport);
    EXPECT_TRUE(a->IsLoaded());
    LocalizationManager::HideLocalizationCanvas();
    EXPECT_EQ(ViewportManager::CurrentViewport(), aViewport);
}

} // namespace
} // namespace NorvixGames::VixGUI
