#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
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
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace ContentTesting {
namespace {

using namespace Project;
using NorvixGames::VixGUI::ViewportManager;

constexpr const char* Catalogue = "UIVehicleSelectMenuScreen";
constexpr const char* Spin = "UIDailySpinMenuScreen";

void ExpectEveryWordedTextInEveryLanguage();

class PlayerMessagesTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ASSERT_TRUE(runtime->RunUntil([] { return GameManager::PlayerVehicle() != nullptr; }, 5.f));
    }

    static NorvixGames::CurrencySystem::GameCurrency& Credit() {
        return NorvixGames::CurrencySystem::GameCurrencySettings::Instance()->Credit;
    }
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
        std::vector<std::string> out;
        if (auto* messages = Engine::SceneObject::Find("Toasts"))
            for (auto* text : messages->GetComponentsInChildren<Engine::RichText>())
                if (!text->GetText().empty()) out.push_back(text->GetText());
        return out;
    }
    void ChooseCoupeAndBuy() {
        Open<UIVehicleSelectMenuScreen>();
        VehicleGarageData::Instance()->SelectVehicle(VehicleGarageData::Instance()->FindVehicle("vehicle_coupe"));
        Settle();
        auto* buy = ViewportManager::GetScreen<UIVehicleSelectMenuScreen>()->buyButton.Get();
        ASSERT_NE(buy, nullptr);
        buy->GetComponent<Engine::Button>()->OnClick.Invoke();
        Step();
    }
    void OpenPaintEditor() {
        GameManager::Instance()->CustomizeVehicle(GameManager::PlayerVehicle());
        Settle();
        for (auto& button : ViewportManager::GetScreen<UIVehicleCustomizationMenuScreen>()->Buttons())
            if (button->CustomizationType()->Identifier == "BodyColor") {
                button->OnClick();
                Settle();
                return;
            }
        FAIL() << "no paint button";
    }
};

TEST_F(PlayerMessagesTest, TheBalanceOnEveryScreenFollowsAPurchaseAndAReward) {
    Credit().SetValue(30000.f);
    EXPECT_EQ(Balance("UIMainMenuScreen"), "30,000 CR");

    ChooseCoupeAndBuy();
    EXPECT_EQ(Balance(Catalogue), "5,000 CR") << "the coupe costs 25,000";

    Open<UIDailySpinMenuScreen>();
    ViewportManager::GetScreen<UIDailySpinMenuScreen>()->GiveCredit(500);
    EXPECT_EQ(Balance(Spin), "5,500 CR");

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
    float expected = 5500.f;
    for (const auto& shown : screens) {
        shown.open();
        ASSERT_EQ(CurrentScreen(), shown.screen);
        EXPECT_EQ(Balance(shown.screen, shown.path), Credit().ToStringVal(expected, true, true, true)) << shown.screen;
        // A reward while the screen is up shows at once.
        Credit().Increase(250.f, true);
        expected += 250.f;
        EXPECT_EQ(Balance(shown.screen, shown.path), Credit().ToStringVal(expected, true, true, true)) << shown.screen;
    }
}

TEST_F(PlayerMessagesTest, ARefusedPurchaseSaysHowMuchCreditIsMissingAndChangesNothing) {
    Credit().SetValue(1000.f);
    ChooseCoupeAndBuy();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Credit: 24,000 CR more needed"});
    EXPECT_FLOAT_EQ(Credit().Value(), 1000.f);
    EXPECT_FALSE(VehicleGarageData::Instance()->FindVehicle("vehicle_coupe")->IsPurchased());
    EXPECT_EQ(Balance(Catalogue), "1,000 CR");
    runtime->RunFor(4.f);
    EXPECT_TRUE(Toasts().empty()) << "a toast goes after its time";

    NorvixGames::VixGUI::LocalizationManager::SelectLocale(Engine::LocaleIdentifier{"de"});
    VehicleGarageData::Instance()->SelectVehicle(VehicleGarageData::Instance()->FindVehicle("vehicle_coupe"));
    Settle();
    ViewportManager::GetScreen<UIVehicleSelectMenuScreen>()->buyButton->GetComponent<Engine::Button>()->OnClick.Invoke();
    Step();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Nicht genug Credit: es fehlen 24,000 CR"});
}

TEST_F(PlayerMessagesTest, TheSpinsResultLineNamesTheAmountPaidAndTheBalanceShowsIt) {
    Credit().SetValue(0.f);
    Open<UIDailySpinMenuScreen>();
    auto* screen = ViewportManager::GetScreen<UIDailySpinMenuScreen>();
    EXPECT_EQ(screen->resultText->GetText(), "");
    auto* wheel = Find(Spin, "Wheel")->GetComponent<NorvixGames::TimedRewardSystem::FortuneWheel>();
    Click(Spin, "Spin");
    ASSERT_TRUE(wheel->IsSpinning());
    ASSERT_TRUE(runtime->RunUntil([&] { return !wheel->IsSpinning(); }, 20.f));
    const float paid = Credit().Value();
    ASSERT_GT(paid, 0.f);
    EXPECT_EQ(screen->resultText->GetText(), "You won " + Credit().ToStringVal(paid, false, false, true) + " Credit");
    EXPECT_EQ(Balance(Spin), Credit().ToStringVal(paid, true, true, true));
    EXPECT_EQ(CurrentScreen(), Spin) << "the player is still on the spin";
}

// Every worded text of the interface is bound to a table entry, and every bound entry exists in
// every shipped language.
void ExpectEveryWordedTextInEveryLanguage() {
    auto& localization = Engine::LocalizationSettings::Instance();
    const auto locales = localization.AvailableLocales();
    ASSERT_GE(locales.size(), 2u);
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
        for (const char* part : {"LocalizationMenuScreen/Content/Language ", "/CreditBalance/", "PlateCanvas"})
            if (path.find(part) != std::string::npos) return true;
        return false;
    };
    auto check = [&](Engine::Component* text, const std::string& shown) {
        const std::string path = LayoutProbe::PathOf(text->GetSceneObject());
        auto* bound = text->GetComponent<Engine::LocalizeStringEvent>();
        if (!bound || bound->StringReference().IsEmpty()) {
            if (data(path)) return;
            EXPECT_FALSE(worded(shown)) << "'" << shown << "' of '" << path << "' comes from no table";
            return;
        }
        const auto& ref = bound->StringReference();
        for (const auto& locale : locales) {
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
            const auto* table = localization.GetTable("UI", locale.Identifier);
            EXPECT_TRUE(table && table->GetEntry(entry)) << entry << " is missing in " << locale.Identifier.Code;
        }
}


TEST_F(PlayerMessagesTest, EveryWordedTextOfTheShowroomHasAnEntryInEveryLanguage) {
    ExpectEveryWordedTextInEveryLanguage();
}

TEST_F(PlayerMessagesTest, EveryWordedTextOfTheMapHasAnEntryInEveryLanguage) {
    Engine::SceneManager::LoadScene(Content::MapScene::Name);
    ASSERT_TRUE(runtime->RunUntil(
        [] { return Engine::SceneManager::GetActiveScene().Name() == Content::MapScene::Name && GameManager::PlayerVehicle(); },
        10.f));
    Settle();
    ExpectEveryWordedTextInEveryLanguage();
}

} // namespace
} // namespace ContentTesting
