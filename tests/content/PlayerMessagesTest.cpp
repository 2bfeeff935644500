/*
 * Checks what the interface tells the player: balances, toasts, the spin result, ad overlays and
 * translated texts. The tests set the shared credit balance or open a screen, act through the
 * game's own managers and buttons, and then compare the text drawn on the screen objects. The ad
 * tests read the objects below "TestAds" and the state of the ads service. The last tests walk
 * through the texts of the showroom and of the map and look up their table entries in the
 * available languages. Time is driven by the runtime, so waits for vehicles, ads and toasts are
 * spans of simulated frames.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/Monetization/GlobalRewardedAdManager.h"
#include "NorvixGames/TimedRewardSystem/FortuneWheel.h"
#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "Project/Scripts/UI/Screens/UIDailySpinMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIMainMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIMaterialColorCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UIPlayMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVehicleCustomizationMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVehicleSelectMenuScreen.h"
#include "LayoutProbe.h"
#include "ScreensTestSupport.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/services/AdsBannerView.h"
#include "engine/services/AdsService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace ContentTesting {
namespace {

using namespace Project;
using NorvixGames::VixGUI::ViewportManager;

// Screen names serve both for finding a screen's objects and for comparing with CurrentScreen().
constexpr const char* Catalogue = "UIVehicleSelectMenuScreen";
constexpr const char* Spin = "UIDailySpinMenuScreen";

void ExpectEveryWordedTextInEveryLanguage();

class PlayerMessagesTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The vehicle appears some time after the base setup. The customization tests pass it on
        // straight away, so no test body starts without it.
        ASSERT_TRUE(runtime->RunUntil([] { return GameManager::PlayerVehicle() != nullptr; }, 5.f));
    }

    // Returns a reference into the shared settings instance: a value set here is the one the
    // screens and the shop use. Tests that depend on an amount therefore set it first.
    static NorvixGames::CurrencySystem::GameCurrency& Credit() {
        return NorvixGames::CurrencySystem::GameCurrencySettings::Instance()->Credit;
    }
    // A missing object or a missing text gives "(none)", so a wrong path shows up as a readable
    // mismatch and stays distinct from a label that is there but empty.
    static std::string TextOf(Engine::SceneObject* object) {
        auto* text = object ? object->GetComponentInChildren<Engine::Text>() : nullptr;
        return text ? text->GetText() : "(none)";
    }
    // The balance on a screen, as drawn.
    static std::string Balance(const std::string& screen, const std::string& path = "CreditBalance") {
        return TextOf(Find(screen, path));
    }
    // Every toast on screen now.
    static std::vector<std::string> Toasts() {
        // Empty texts are left out, so an empty result means that no message can be read. A
        // missing "Toasts" object gives the same result.
        std::vector<std::string> out;
        if (auto* messages = Engine::SceneObject::Find("Toasts"))
            for (auto* text : messages->GetComponentsInChildren<Engine::RichText>())
                if (!text->GetText().empty()) out.push_back(text->GetText());
        return out;
    }
    void ChooseCoupeAndBuy() {
        Open<UIVehicleSelectMenuScreen>();
        // The coupe is chosen in the garage data and not by a click on its button; Settle then
        // lets the screen follow before the buy button is used.
        VehicleGarageData::Instance()->SelectVehicle(VehicleGarageData::Instance()->FindVehicle("vehicle_coupe"));
        Settle();
        auto* buy = ViewportManager::GetScreen<UIVehicleSelectMenuScreen>()->buyButton.Get();
        ASSERT_NE(buy, nullptr);
        // Invokes the button's handler directly. A single frame follows, so a caller can read the
        // balance or the toast right after the purchase attempt.
        buy->GetComponent<Engine::Button>()->OnClick.Invoke();
        Step();
    }
    // Goes through the vehicle customization screen, as the paint editor is opened by one of its
    // buttons.
    void OpenPaintEditor() {
        GameManager::Instance()->CustomizeVehicle(GameManager::PlayerVehicle());
        Settle();
        for (auto& button : ViewportManager::GetScreen<UIVehicleCustomizationMenuScreen>()->Buttons())
            if (button->CustomizationType()->Identifier == "BodyColor") {
                button->OnClick();
                Settle();
                // Leaves once the paint button is found; reaching the end of the loop means there
                // was none, which is a failure.
                return;
            }
        FAIL() << "no paint button";
    }
};

TEST_F(PlayerMessagesTest, TheBalanceOnEveryScreenFollowsAPurchaseAndAReward) {
    Credit().SetValue(30000.f);
    EXPECT_EQ(Balance("UIMainMenuScreen"), "30,000 CR");

    // Searches the button list at each call instead of keeping a pointer across the purchase. The
    // cast gives both returns the same type, which the lambda needs to deduce its result.
    auto coupeButton = [] {
        for (auto& button : ViewportManager::GetScreen<UIVehicleSelectMenuScreen>()->VehicleButtons())
            if (button->Entry() == VehicleGarageData::Instance()->FindVehicle("vehicle_coupe")) return button.Get();
        return static_cast<UIVehicleSelectButton*>(nullptr);
    };
    ChooseCoupeAndBuy();
    EXPECT_EQ(Balance(Catalogue), "5,000 CR") << "the coupe costs 25,000";
    ASSERT_NE(coupeButton(), nullptr);
    EXPECT_FALSE(coupeButton()->newIndicator->ActiveSelf()) << "a bought car is no longer new";
    EXPECT_TRUE(coupeButton()->purchasedIndicator->ActiveSelf());

    Open<UIDailySpinMenuScreen>();
    // Pays the prize directly, without a spin, so the amount is known: 5,000 + 500 = 5,500.
    ViewportManager::GetScreen<UIDailySpinMenuScreen>()->GiveCredit(500);
    EXPECT_EQ(Balance(Spin), "5,500 CR");

    // One row for each screen to visit: its name, how to get there and where its balance sits. The
    // path is part of the row because the play screen keeps the balance inside a box.
    struct Shown {
        const char* screen;
        std::function<void()> open;
        const char* path;
    };
    const std::vector<Shown> screens = {
        {"UIMainMenuScreen", [&] { Open<UIMainMenuScreen>(); }, "CreditBalance"},
        {Catalogue, [&] { Open<UIVehicleSelectMenuScreen>(); }, "CreditBalance"},
        {"UIVehicleCustomizationMenuScreen",
         [&] {
             GameManager::Instance()->CustomizeVehicle(GameManager::PlayerVehicle());
             Settle();
         },
         "CreditBalance"},
        {"UIMaterialColorCustomizationScreen", [&] { OpenPaintEditor(); }, "CreditBalance"},
        {"UIPlayMenuScreen", [&] { Open<UIPlayMenuScreen>(); }, "CreditBox/CreditBalance"},
    };
    // Carries the sum across the screens. With 250 added on each of the five, it goes from 5,500
    // to 6,750, so a screen that shows an old balance fails on opening.
    float expected = 5500.f;
    for (const auto& shown : screens) {
        shown.open();
        ASSERT_EQ(CurrentScreen(), shown.screen);
        EXPECT_EQ(Balance(shown.screen, shown.path), Credit().ToStringVal(expected, true, true, true)) << shown.screen;
        // A reward while the screen is up shows at once.
        Credit().Increase(250.f, true);
        // The expected sum must grow together with the balance, or the next screen would be
        // compared with a stale amount.
        expected += 250.f;
        EXPECT_EQ(Balance(shown.screen, shown.path), Credit().ToStringVal(expected, true, true, true)) << shown.screen;
    }
}

TEST_F(PlayerMessagesTest, ARefusedPurchaseSaysHowMuchCreditIsMissingAndChangesNothing) {
    Credit().SetValue(1000.f);
    ChooseCoupeAndBuy();
    // The coupe costs 25,000 and 1,000 is there, so 24,000 is missing. Comparing the whole list
    // also proves that exactly one toast is up.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Credit: 24,000 CR more needed"});
    EXPECT_FLOAT_EQ(Credit().Value(), 1000.f);
    EXPECT_FALSE(VehicleGarageData::Instance()->FindVehicle("vehicle_coupe")->IsPurchased());
    EXPECT_EQ(Balance(Catalogue), "1,000 CR");
    // Waiting the toast out also keeps the English message from standing beside the German one in
    // the second comparison.
    runtime->RunFor(4.f);
    EXPECT_TRUE(Toasts().empty()) << "a toast goes after its time";

    // The language changes while the catalogue is open, and the refusal must follow it. The number
    // keeps its comma grouping in the German text.
    NorvixGames::VixGUI::LocalizationManager::SelectLocale(Engine::LocaleIdentifier{"de"});
    VehicleGarageData::Instance()->SelectVehicle(VehicleGarageData::Instance()->FindVehicle("vehicle_coupe"));
    Settle();
    ViewportManager::GetScreen<UIVehicleSelectMenuScreen>()->buyButton->GetComponent<Engine::Button>()->OnClick.Invoke();
    Step();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Nicht genug Credit: es fehlen 24,000 CR"});
}

TEST_F(PlayerMessagesTest, TheSpinsResultLineNamesTheAmountPaidAndTheBalanceShowsIt) {
    // The prize is not known beforehand. Starting from zero makes the balance after the spin equal
    // to the amount paid.
    Credit().SetValue(0.f);
    Open<UIDailySpinMenuScreen>();
    auto* screen = ViewportManager::GetScreen<UIDailySpinMenuScreen>();
    EXPECT_EQ(screen->resultText->GetText(), "");
    auto* wheel = Find(Spin, "Wheel")->GetComponent<NorvixGames::TimedRewardSystem::FortuneWheel>();
    Click(Spin, "Spin");
    // Confirms that the spin has started; otherwise the wait below would end at once on a wheel
    // that never turned.
    ASSERT_TRUE(wheel->IsSpinning());
    ASSERT_TRUE(runtime->RunUntil([&] { return !wheel->IsSpinning(); }, 20.f));
    const float paid = Credit().Value();
    ASSERT_GT(paid, 0.f);
    EXPECT_EQ(screen->resultText->GetText(), "You won " + Credit().ToStringVal(paid, false, false, true) + " Credit");
    EXPECT_EQ(Balance(Spin), Credit().ToStringVal(paid, true, true, true));
    EXPECT_EQ(CurrentScreen(), Spin) << "the player is still on the spin";
}

// Looks the object up afresh and gives null if the ad root or the path does not exist.
Engine::SceneObject* TestAd(const std::string& path) {
    auto* root = Engine::SceneObject::Find("TestAds");
    return root ? root->FindChild(path) : nullptr;
}
// Null counts as not shown, so a test can ask about an ad that has not been built yet.
bool Shown(Engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

TEST_F(PlayerMessagesTest, AnInterstitialCoversTheScreenAndOffersItsCloseButtonAfterItsDelay) {
    auto& ads = Engine::AdsService::Get();
    // An interstitial is not ready from the first frame, so the test waits up to 5 seconds before
    // showing it.
    ASSERT_TRUE(runtime->RunUntil([] { return NorvixGames::Monetization::GlobalInterstitialAdManager::CanShow(); }, 5.f));
    EXPECT_FALSE(Shown(TestAd("FullScreen")));
    NorvixGames::Monetization::GlobalInterstitialAdManager::Show();
    Step();
    ASSERT_TRUE(ads.IsFullScreenAdOpen());
    EXPECT_TRUE(Shown(TestAd("FullScreen")));
    EXPECT_EQ(TextOf(TestAd("FullScreen/Picture/Title")), "Test ad");
    EXPECT_FALSE(Shown(TestAd("FullScreen/Picture/Rewarded")));
    EXPECT_FALSE(Shown(TestAd("FullScreen/Close"))) << "no way out before the delay";

    // The menu under the ad takes no click.
    Click("UIMainMenuScreen", "Play");
    // Play normally leads to the map selection, as the banner test shows, so staying here means
    // the ad took the click.
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen");

    runtime->RunFor(0.7f);
    // The ad must still be open after the delay: the delay brings the button and does not close
    // the ad.
    ASSERT_TRUE(ads.IsFullScreenAdOpen());
    EXPECT_TRUE(Shown(TestAd("FullScreen/Close")));
    auto* close = TestAd("FullScreen/Close");
    std::array<Engine::Vector3, 4> corners;
    dynamic_cast<Engine::RectTransform*>(close->GetTransform())->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 50) and (140,
    // 90) give (120, 70).
    const Engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    // Down and up carry the same pointer number, 7, so they belong to one click.
    Engine::EventSystem::Current()->PointerDown(7, centre);
    Engine::EventSystem::Current()->PointerUp(7, centre);
    Step();
    Step();
    EXPECT_FALSE(ads.IsFullScreenAdOpen());
    EXPECT_FALSE(Shown(TestAd("FullScreen")));
}

TEST_F(PlayerMessagesTest, ARewardedAdCountsDownAndClosingItEarlyGivesNothing) {
    auto& ads = Engine::AdsService::Get();
    ASSERT_TRUE(runtime->RunUntil([] { return NorvixGames::Monetization::GlobalRewardedAdManager::IsReady(); }, 5.f));
    int rewards = 0;
    // The callback counts rewards through a reference to the local counter, which is read after
    // the ad has been closed.
    NorvixGames::Monetization::GlobalRewardedAdManager::Show([&](const std::string&, double) { ++rewards; });
    Step();
    ASSERT_TRUE(ads.IsFullScreenAdOpen());
    EXPECT_TRUE(Shown(TestAd("FullScreen/Picture/Rewarded")));
    EXPECT_EQ(TextOf(TestAd("FullScreen/Picture/Rewarded")), "Reward in 2 s");
    EXPECT_TRUE(Shown(TestAd("FullScreen/Close"))) << "a rewarded ad can be left at once";
    runtime->RunFor(1.2f);
    // After 1.2 seconds the label has gone from 2 to 1, so the reward is still pending when the ad
    // is closed on the next line.
    EXPECT_EQ(TextOf(TestAd("FullScreen/Picture/Rewarded")), "Reward in 1 s");
    ads.CloseOpenAd();
    // Gives a late reward callback time to arrive before the counter is read.
    runtime->RunFor(0.2f);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Shown(TestAd("FullScreen")));
}

TEST_F(PlayerMessagesTest, AShownBannerIsDrawnAtItsEdgeAndSize) {
    auto banner = Engine::AdsBannerView::Create("test-banner", Engine::AdSize::Banner(), Engine::AdPosition::Top);
    banner->LoadAd({});
    banner->Show();
    // Loading and showing do not draw the banner at once, so the test waits for it to report
    // itself visible.
    ASSERT_TRUE(runtime->RunUntil([&] { return banner->IsVisible(); }, 2.f));
    Step();
    auto* drawn = TestAd("Banner");
    ASSERT_TRUE(Shown(drawn));
    auto* rect = dynamic_cast<Engine::RectTransform*>(drawn->GetTransform());
    EXPECT_EQ(rect->SizeDelta(), (Engine::Vector2{640.f, 100.f}));
    // An anchor of (0.5, 1) is the middle of the top edge, matching the position asked for.
    EXPECT_EQ(rect->AnchorMin(), (Engine::Vector2{0.5f, 1.f}));
    EXPECT_EQ(TextOf(drawn), "Test ad");
    EXPECT_FALSE(Shown(TestAd("FullScreen")));
    // A banner covers only its strip: the menu still works.
    Click("UIMainMenuScreen", "Play");
    EXPECT_EQ(CurrentScreen(), "UIMapSelectMenuScreen");
    banner->Hide();
    Step();
    EXPECT_FALSE(Shown(drawn));
}

// Pictures of what the player is told, in English and in German (kept with DRIVE_SCREEN_CAPTURES).
TEST_F(PlayerMessagesTest, TheMessagesAreDrawnInEnglishAndGerman) {
    for (const char* code : {"en", "de"}) {
        const std::string language = code;
        NorvixGames::VixGUI::LocalizationManager::SelectLocale(Engine::LocaleIdentifier{code});
        // Set again for each language, as the spin prize below raises the balance to 1,500. At
        // 1,000 the purchase is refused in both passes.
        Credit().SetValue(1000.f);
        Open<UIMainMenuScreen>();
        CapturePicture("messages-" + language + "-main-menu");
        ChooseCoupeAndBuy();
        CapturePicture("messages-" + language + "-refused-purchase");
        Open<UIDailySpinMenuScreen>();
        ViewportManager::GetScreen<UIDailySpinMenuScreen>()->GiveCredit(500);
        CapturePicture("messages-" + language + "-spin-result");
        Open<UIPlayMenuScreen>();
        CapturePicture("messages-" + language + "-play-screen");
        // A plain if and not an ASSERT: when no ad becomes ready in 5 seconds, this one picture is
        // skipped and the others are still taken.
        if (runtime->RunUntil([] { return NorvixGames::Monetization::GlobalRewardedAdManager::IsReady(); }, 5.f)) {
            NorvixGames::Monetization::GlobalRewardedAdManager::Show([](const std::string&, double) {});
            Step();
            // The picture is taken and dropped in every run, so the capture is exercised even when
            // no folder is set. A file is written only if the environment variable names one.
            auto* picture = Engine::ScreenCapture::CaptureScreenshotAsTexture();
            Engine::Object::Destroy(picture);
            if (const char* keep = std::getenv("DRIVE_SCREEN_CAPTURES"))
                Engine::ScreenCapture::CaptureScreenshot(
                    (std::filesystem::path(keep) / ("messages-" + language + "-rewarded-ad.png")).string());
            // The ad covers the whole screen, so it has to be gone before the next language opens
            // its screens.
            Engine::AdsService::Get().CloseOpenAd();
            runtime->RunFor(0.5f);
        }
        // Lets the toast of the refused purchase run out, so it does not appear in the pictures of
        // the next language.
        runtime->RunFor(4.f);
    }
    // The map comes after both languages are done in the showroom, since loading it replaces the
    // scene those screens belong to.
    Engine::SceneManager::LoadScene(Content::MapScene::Name);
    ASSERT_TRUE(runtime->RunUntil(
        [] { return Engine::SceneManager::GetActiveScene().Name() == Content::MapScene::Name && GameManager::PlayerVehicle(); },
        10.f));
    runtime->RunFor(2.f);
    CloseTestAd();
    for (const char* code : {"en", "de"}) {
        NorvixGames::VixGUI::LocalizationManager::SelectLocale(Engine::LocaleIdentifier{code});
        Open<UIPlayMenuScreen>();
        CapturePicture(std::string("messages-") + code + "-map-play-screen");
    }
}

// Every worded text of the interface is bound to a table entry, and every bound entry exists in
// every shipped language.
void ExpectEveryWordedTextInEveryLanguage() {
    // Works on the scene that is loaded at the time of the call, so a test must bring up its scene
    // first. The expectations do not stop at the first gap: one run reports each missing entry
    // with its path and language.
    auto& localization = Engine::LocalizationSettings::Instance();
    const auto locales = localization.AvailableLocales();
    // With fewer than two languages the comparison would say little about translation, so the
    // check stops here.
    ASSERT_GE(locales.size(), 2u);
    // A text counts as worded once two letters stand side by side. "5 s" does not, while "30,000
    // CR" does, which is why the balance needs its exception below. The unsigned char matters:
    // isalpha is undefined for negative values, which bytes of non-English letters can give.
    auto worded = [](const std::string& text) {
        int run = 0;
        for (unsigned char c : text) {
            run = std::isalpha(c) ? run + 1 : 0;
            if (run >= 2) return true;
        }
        return false;
    };
    // Texts that show data rather than words of the game: language names as each language writes
    // its own, the balance and the player's plate text.
    auto data = [](const std::string& path) {
        // The parts are matched anywhere in the object's path. The slashes around CreditBalance
        // limit the match to objects below one with exactly that name.
        for (const char* part : {"LocalizationMenuScreen/Content/Language ", "/CreditBalance/", "PlateCanvas"})
            if (path.find(part) != std::string::npos) return true;
        return false;
    };
    auto check = [&](Engine::Component* text, const std::string& shown) {
        const std::string path = LayoutProbe::PathOf(text->GetSceneObject());
        auto* bound = text->GetComponent<Engine::LocalizeStringEvent>();
        // A text without a binding, or with an empty one, passes if it shows data or holds no
        // words. A bound text skips this branch and is judged by its table entries alone.
        if (!bound || bound->StringReference().IsEmpty()) {
            if (data(path)) return;
            EXPECT_FALSE(worded(shown)) << "'" << shown << "' of '" << path << "' comes from no table";
            return;
        }
        const auto& ref = bound->StringReference();
        for (const auto& locale : locales) {
            // The table is fetched per language, as it may exist in one and not in another. A
            // missing table counts as a missing entry, because the null test comes before the
            // lookup.
            const auto* table = localization.GetTable(ref.TableReference(), locale.Identifier);
            EXPECT_TRUE(table && table->GetEntry(ref.TableEntryReference()))
                << ref.TableReference() << "/" << ref.TableEntryReference() << " of '" << path << "' is missing in "
                << locale.Identifier.Code;
        }
    };
    for (auto* text : Engine::SceneObject::FindObjectsOfType<Engine::Text>(true)) check(text, text->GetText());
    for (auto* text : Engine::SceneObject::FindObjectsOfType<Engine::RichText>(true)) check(text, text->GetText());
    // The entries the code fills in itself.
    for (const char* entry : {"NotEnoughCredit", "SpinResult", "WeatherClear", "WeatherCloudy", "WeatherRain",
                              "WeatherStorm", "WeatherFog", "WeatherSnow"})
        for (const auto& locale : locales) {
            // These keys are looked up by name in the "UI" table. A text that is filled in by code
            // need not carry a binding the scan above could find.
            const auto* table = localization.GetTable("UI", locale.Identifier);
            EXPECT_TRUE(table && table->GetEntry(entry)) << entry << " is missing in " << locale.Identifier.Code;
        }
}


TEST_F(PlayerMessagesTest, EveryWordedTextOfTheShowroomHasAnEntryInEveryLanguage) {
    // Runs on the scene the fixture's setup has brought up, without loading another.
    ExpectEveryWordedTextInEveryLanguage();
}

TEST_F(PlayerMessagesTest, EveryWordedTextOfTheMapHasAnEntryInEveryLanguage) {
    Engine::SceneManager::LoadScene(Content::MapScene::Name);
    // Waits for both the scene and its vehicle, as the active scene alone does not show that the
    // map has finished setting up. Settle then lets the interface come to rest before its texts
    // are gathered.
    ASSERT_TRUE(runtime->RunUntil(
        [] { return Engine::SceneManager::GetActiveScene().Name() == Content::MapScene::Name && GameManager::PlayerVehicle(); },
        10.f));
    Settle();
    ExpectEveryWordedTextInEveryLanguage();
}

} // namespace
} // namespace ContentTesting
