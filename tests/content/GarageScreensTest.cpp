/*
 * Drives the garage screens of the booted game and checks what reaches the car, the credit and the
 * QuickDB store. Tests open the catalogue or the tuning menu, press controls by scene path or
 * invoke a click event, let the runtime advance, then read back the garage data, the vehicle's
 * customization module and the screens. The colour, wheel and part editors share one flow: a
 * change previews on the car at once, buying stores it, and leaving without buying returns to what
 * is stored. The parameterised suites repeat one script over entries, slots and shops, and one of
 * them kills a forked child in mid-save to check that a purchase is stored whole or not at all.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "Project/Scripts/UI/Screens/UILicensePlateCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UILightColorCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UIMainMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIMaterialColorCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UIVehicleCustomizationMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVehiclePreviewMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVehicleSelectMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVisualCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UIWheelSettingsCustomizationScreen.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "ScreensTestSupport.h"
#include "TestSupport/CaseName.h"
#include "engine/core/Log.h"
#include "engine/core/WriteFaults.h"
#include "engine/ui/RichText.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ControlsSlider.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ContentTesting {
namespace {

using namespace Project;
using namespace Project::Vehicles;
using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::VixGUI::ViewportManager;
using TestSupport::PrintTo;

// Both names serve twice: compared with CurrentScreen() and passed as the root under which Click,
// Active and TextAt look up a path.
constexpr const char* Catalogue = "UIVehicleSelectMenuScreen";
constexpr const char* Menu = "UIVehicleCustomizationMenuScreen";

// The booted game on the showroom's main menu, its car spawned.
class GarageScreensTest : public ScreensTest {
protected:
    // The car spawns some time after the boot, so the set-up waits up to 5 seconds for it. The
    // helpers below dereference PlayerVehicle() without a check and rely on this; a fatal failure
    // here makes gtest skip the test body.
    void SetUp() override {
        ScreensTest::SetUp();
        ASSERT_TRUE(runtime->RunUntil([] { return GameManager::PlayerVehicle() != nullptr; }, 5.f));
        orbit = GameManager::Instance()->globalOrbitCamera.Get();
        ASSERT_NE(orbit, nullptr);
    }

    // Borrowed from the GameManager and filled in by SetUp, so it is null before that.
    Engine::SceneObject* orbit = nullptr;

    static VehicleGarageData& Garage() { return *VehicleGarageData::Instance(); }
    // Refers to the currency the shops spend from, so a SetValue in a test is the budget of the
    // next purchase.
    static NorvixGames::CurrencySystem::GameCurrency& Credit() {
        return NorvixGames::CurrencySystem::GameCurrencySettings::Instance()->Credit;
    }
    // Looked up afresh on each call because selecting another vehicle swaps the car and its
    // module. A reference kept from here must not be used after such a swap, and PlayerVehicle()
    // must be non-null, which is why the waits for a new car test it first.
    static VehicleCustomizationModule& Module() { return *GameManager::PlayerVehicle()->CustomizationModule; }
    template <class T>
    static T* Screen() { return ViewportManager::GetScreen<T>(); }
    // A path that finds no object reads as inactive, the same as an object hidden by itself or by
    // a parent.
    static bool Active(const std::string& screen, const std::string& path) {
        auto* object = Find(screen, path);
        return object && object->ActiveInHierarchy();
    }
    // Passes true to the component search so that text in a hidden box can be read too, such as a
    // price that is not on offer. "(none)" tells a missing object or text apart from a text that
    // is empty.
    static std::string TextAt(const std::string& screen, const std::string& path) {
        auto* object = Find(screen, path);
        auto* text = object ? object->GetComponentInChildren<Engine::Text>(true) : nullptr;
        return text ? text->GetText() : "(none)";
    }

    // A failed ASSERT in this helper ends the helper and not the calling test, which then runs on;
    // the same goes for Customize and Edit.
    void OpenCatalogue() {
        Open<UIVehicleSelectMenuScreen>();
        ASSERT_EQ(CurrentScreen(), Catalogue);
    }
    // Enters through the GameManager and not through the catalogue's Tune button, so it works from
    // whichever screen is open. Settle lets the screen change finish before the name is compared.
    void Customize() {
        GameManager::Instance()->CustomizeVehicle(GameManager::PlayerVehicle());
        Settle();
        ASSERT_EQ(CurrentScreen(), Menu);
    }
    // Opens the slot's editor from its button in the tuning menu.
    void Edit(const std::string& identifier) {
        // Going through the menu first means that a test may call Edit again from another editor
        // without pressing Back.
        Customize();
        for (auto& button : Screen<UIVehicleCustomizationMenuScreen>()->Buttons())
            if (button->CustomizationType()->Identifier == identifier) {
                button->OnClick();
                Settle();
                return;
            }
        // Reached when no button carries the identifier, which includes a slot without choices,
        // since the menu gives it no button.
        FAIL() << "no button for " << identifier;
    }
    // Invokes the click event directly, without a scene path and without asking whether the button
    // is shown. OfferTest depends on that to press a hidden button and see that it charges
    // nothing.
    static void Buy(const Engine::Ref<NorvixGames::VixGUI::BuyButton>& buy) {
        buy->GetComponent<Engine::Button>()->OnClick.Invoke();
    }
};

// ----- The catalogue -----

struct CheckCase {
    const char* name;
    // The two flags are independent, and the four cases below cover each combination.
    bool vehicleOwned;
    bool trailerOwned;
};

class CheckVehicleTest : public GarageScreensTest, public ::testing::WithParamInterface<CheckCase> {};

// The coupe and the box trailer are priced; each is made owned or left unowned, chosen, and Back
// keeps each choice only where it is owned.
TEST_P(CheckVehicleTest, BackKeepsOwnedChoicesAndRevertsTheOthersToTheSavedOnes) {
    const auto& c = GetParam();
    auto& garage = Garage();
    // Ownership is granted before the catalogue opens, so nothing in this test goes through a
    // purchase.
    if (c.vehicleOwned) garage.FindVehicle("vehicle_coupe")->SetIsPurchased(true);
    if (c.trailerOwned) garage.FindTrailer("trailer_box")->SetIsPurchased(true);
    OpenCatalogue();
    Click(Catalogue, "List/Panel Vehicles/vehicle_coupe");
    Click(Catalogue, "List/Tabs/Tab Trailers");
    Click(Catalogue, "List/Panel Trailers/trailer_box");
    // Choosing an entry selects it in the garage at once, owned or not. Asserting that here shows
    // that a revert seen further down is the work of Back.
    ASSERT_EQ(garage.SelectedVehicle()->Identifier, "vehicle_coupe");
    ASSERT_EQ(garage.SelectedTrailer()->Identifier, "trailer_box");

    Click(Catalogue, "Back");
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen");
    // The hatchback and the flatbed are the selections a fresh garage starts with. In the
    // VehicleOnly case the vehicle stays vehicle_coupe while the trailer goes from trailer_box
    // back to trailer_flatbed.
    EXPECT_EQ(garage.SelectedVehicle()->Identifier, c.vehicleOwned ? "vehicle_coupe" : "vehicle_hatchback");
    EXPECT_EQ(garage.SelectedTrailer()->Identifier, c.trailerOwned ? "trailer_box" : "trailer_flatbed");
    // A reverted choice writes nothing, so its key stays absent; with VehicleOnly the vehicle key
    // exists and the trailer key does not.
    EXPECT_EQ(QuickDB::Has(VehicleGarageData::VehicleSaveKey), c.vehicleOwned);
    EXPECT_EQ(QuickDB::Has(VehicleGarageData::TrailerSaveKey), c.trailerOwned);
    if (c.vehicleOwned)
        EXPECT_EQ(QuickDB::Get(VehicleGarageData::VehicleSaveKey, VehicleGarageData::SaveData{}).selectedVehicle, "vehicle_coupe");
    if (c.trailerOwned)
        EXPECT_EQ(QuickDB::Get(VehicleGarageData::TrailerSaveKey, VehicleGarageData::SaveData{}).selectedTrailer, "trailer_box");
    // The car on show follows the selection back.
    runtime->RunFor(0.5f);
    // Read after the run above because the car is swapped over later frames and not in the click
    // itself.
    EXPECT_EQ(Module().VehicleIdentifier, garage.SelectedVehicle()->Identifier);
}

INSTANTIATE_TEST_SUITE_P(Owned, CheckVehicleTest,
                         ::testing::Values(CheckCase{"Both", true, true}, CheckCase{"VehicleOnly", true, false},
                                           CheckCase{"TrailerOnly", false, true}, CheckCase{"Neither", false, false}),
                         TestSupport::CaseName{});

struct DetailsCase {
    const char* name;
    // Decides both whether the trailer tab is opened and which panel the entry's path goes
    // through.
    bool trailerTab;
    const char* entry;
    // What the test expects of a fresh garage; it is not set up by the test. The entries without a
    // price count as owned from the start.
    bool owned;
};

class DetailsTest : public GarageScreensTest, public ::testing::WithParamInterface<DetailsCase> {};

TEST_P(DetailsTest, TheDetailsShowThePriceOnlyForAnUnownedEntryAndTheCarButtonsOnlyOnTheVehicleTab) {
    const auto& c = GetParam();
    OpenCatalogue();
    if (c.trailerTab) Click(Catalogue, "List/Tabs/Tab Trailers");
    // For PricedTrailer this gives "List/Panel Trailers/trailer_box", for FreeVehicle "List/Panel
    // Vehicles/vehicle_hatchback".
    Click(Catalogue, std::string("List/Panel ") + (c.trailerTab ? "Trailers/" : "Vehicles/") + c.entry);
    EXPECT_EQ(Active(Catalogue, "Details/PriceBox"), !c.owned);
    EXPECT_EQ(Active(Catalogue, "Details/PriceBox/Buy"), !c.owned);
    EXPECT_EQ(Active(Catalogue, "Details/Owned"), c.owned);
    EXPECT_EQ(Active(Catalogue, "Details/Preview"), !c.trailerTab);
    // Tuning needs a vehicle that is also owned: the hatchback shows Tune, the coupe shows Preview
    // without Tune, and the trailers show neither.
    EXPECT_EQ(Active(Catalogue, "Details/Tune"), c.owned && !c.trailerTab);
    auto* screen = Screen<UIVehicleSelectMenuScreen>();
    // The two selections are pointers to different entry types, and the conditional operator needs
    // a common one. Casting one side to the shared base lets the other convert to it.
    const auto* item = c.trailerTab ? static_cast<const VehicleGarageData::EntryData*>(Garage().SelectedTrailer())
                                    : Garage().SelectedVehicle();
    EXPECT_EQ(item->Identifier, c.entry);
    EXPECT_EQ(screen->previewImage->GetSprite(), item->Preview.Get());
}

INSTANTIATE_TEST_SUITE_P(Entries, DetailsTest,
                         ::testing::Values(DetailsCase{"FreeVehicle", false, "vehicle_hatchback", true},
                                           DetailsCase{"PricedVehicle", false, "vehicle_coupe", false},
                                           DetailsCase{"FreeTrailer", true, "trailer_flatbed", true},
                                           DetailsCase{"PricedTrailer", true, "trailer_box", false}),
                         TestSupport::CaseName{});

TEST_F(GarageScreensTest, BuyingTheSelectedVehicleMarksItsButtonAndTheDetailsAndAsksForAReview) {
    // Enough for the coupe with a rest that is easy to check: 30000 less the price of 25000 leaves
    // the 5000 expected below.
    Credit().SetValue(30000.f);
    OpenCatalogue();
    Click(Catalogue, "List/Panel Vehicles/vehicle_coupe");
    // The expected text comes from the currency's own formatter, called with the same arguments,
    // so the test fixes the amount and not the look of the number.
    ASSERT_EQ(TextAt(Catalogue, "Details/PriceBox/Buy"), Credit().ToStringVal(25000.f, 0, true, true, true));
    EXPECT_FALSE(Active(Catalogue, "List/Panel Vehicles/vehicle_coupe/Owned"));
    // Read just before the click and compared as a difference, so requests made earlier do not
    // count.
    const int reviews = ReviewRequests();
    Click(Catalogue, "Details/PriceBox/Buy");
    EXPECT_TRUE(Garage().FindVehicle("vehicle_coupe")->IsPurchased());
    EXPECT_FLOAT_EQ(Credit().Value(), 5000.f);
    EXPECT_TRUE(Active(Catalogue, "List/Panel Vehicles/vehicle_coupe/Owned"));
    EXPECT_TRUE(Active(Catalogue, "Details/Owned"));
    EXPECT_FALSE(Active(Catalogue, "Details/PriceBox"));
    EXPECT_TRUE(Active(Catalogue, "Details/Tune"));
    EXPECT_EQ(ReviewRequests() - reviews, 1);
}

TEST_F(GarageScreensTest, AfterATabChangeTheBuyButtonBuysTheOpenTabsEntry) {
    Credit().SetValue(30000.f);
    OpenCatalogue();
    // Leaves a priced vehicle selected on the first tab. Both tabs then hold something that could
    // be bought, and the button has to follow the tab that is open.
    Click(Catalogue, "List/Panel Vehicles/vehicle_coupe");
    Click(Catalogue, "List/Tabs/Tab Trailers");
    // Selected in the data and not by its button, so the details still have to catch up. Leaving
    // the tab and coming back must bring the price of the box trailer with it.
    Garage().SelectTrailer(Garage().FindTrailer("trailer_box"));
    Click(Catalogue, "List/Tabs/Tab Vehicles");
    Click(Catalogue, "List/Tabs/Tab Trailers");
    EXPECT_EQ(TextAt(Catalogue, "Details/PriceBox/Buy"), Credit().ToStringVal(8000.f, 0, true, true, true));
    Click(Catalogue, "Details/PriceBox/Buy");
    EXPECT_TRUE(Garage().FindTrailer("trailer_box")->IsPurchased());
    EXPECT_FALSE(Garage().FindVehicle("vehicle_coupe")->IsPurchased());
    // 30000 less 8000 for the trailer. Buying the coupe by mistake would have left 5000.
    EXPECT_FLOAT_EQ(Credit().Value(), 22000.f);
}

TEST_F(GarageScreensTest, BuyingWithTooLittleCreditChangesNothing) {
    // Far below the coupe's price of 25000, so the purchase is refused; the entry, the credit and
    // the price box must then be as before the click.
    Credit().SetValue(100.f);
    OpenCatalogue();
    Click(Catalogue, "List/Panel Vehicles/vehicle_coupe");
    Click(Catalogue, "Details/PriceBox/Buy");
    EXPECT_FALSE(Garage().FindVehicle("vehicle_coupe")->IsPurchased());
    EXPECT_FLOAT_EQ(Credit().Value(), 100.f);
    EXPECT_TRUE(Active(Catalogue, "Details/PriceBox"));
}

// What the toasts near the bottom of the screen say, newest last.
std::vector<std::string> Toasts() {
    std::vector<std::string> shown;
    // Looked up by name on each call, so the list reflects the moment of the call and no pointer
    // is kept across frames.
    auto* messages = Engine::SceneObject::Find("Toasts")->FindChild("Messages");
    // Children in which no RichText is found are passed over, not returned as empty strings, so an
    // empty result means that no message is up.
    for (size_t i = 0; i < messages->GetTransform()->ChildCount(); ++i)
        if (auto* text = messages->GetTransform()->GetChild(i)->GetSceneObject()->GetComponentInChildren<Engine::RichText>())
            shown.push_back(text->GetText());
    return shown;
}

TEST_F(GarageScreensTest, APurchaseThatCannotBeSavedTellsThePlayerTakesNothingAndTheGameGoesOn) {
    Credit().SetValue(30000.f);
    OpenCatalogue();
    Click(Catalogue, "List/Panel Vehicles/vehicle_coupe");
    {
        // Bound to this block so that the faults end with it. The second purchase at the end of
        // the test needs working writes.
        Engine::ScopedWriteFaults faults;
        // Each write step fails as if the disk were full, while the steps of other kinds go
        // through.
        Engine::WriteFaults::FailEvery(Engine::WriteStep::Write, ENOSPC);
        Engine::Log::Capture log;
        Click(Catalogue, "Details/PriceBox/Buy");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the purchase could not be saved, nothing changed"));
    }
    EXPECT_FALSE(Garage().FindVehicle("vehicle_coupe")->IsPurchased());
    EXPECT_FLOAT_EQ(Credit().Value(), 30000.f);
    EXPECT_TRUE(Active(Catalogue, "Details/PriceBox"));
    // Comparing the whole list also checks that the failure is reported once and that no other
    // message is showing.
    EXPECT_EQ(Toasts(), std::vector<std::string>{NorvixGames::VixGUI::BuyButton::NOT_SAVED_MESSAGE});
    // Long enough for the toast to leave again, so the failed purchase does not stay on screen.
    runtime->RunFor(4.f);
    EXPECT_TRUE(Toasts().empty());

    // The same button on the same open screen is pressed again, so the failure must have left it
    // usable and the price unchanged: 30000 less 25000 is 5000.
    Click(Catalogue, "Details/PriceBox/Buy");
    EXPECT_TRUE(Garage().FindVehicle("vehicle_coupe")->IsPurchased());
    EXPECT_FLOAT_EQ(Credit().Value(), 5000.f);
}

TEST_F(GarageScreensTest, ASelectionThatCannotBeSavedStillLetsThePlayerLeaveTheCatalogue) {
    OpenCatalogue();
    // Stays in force to the end of the test, so the save that Back triggers cannot succeed on a
    // later try.
    Engine::ScopedWriteFaults faults;
    // Fails when the file is opened, as on a read-only file system, so the save stops before any
    // data is written.
    Engine::WriteFaults::FailEvery(Engine::WriteStep::Open, EROFS);
    Engine::Log::Capture log;
    Click(Catalogue, "Back");
    // The failed save must be reported in the log but must not hold the screen change back.
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The garage selection could not be saved"));
}

TEST_F(GarageScreensTest, ANegativePriceIsAFailedPurchaseAndAPriceOfNothingStaysFree) {
    Credit().SetValue(100.f);
    OpenCatalogue();
    // FindVehicle hands out a const entry. The cast lets the test edit the price in the garage
    // data itself, which is where the screen reads it.
    auto* coupe = const_cast<VehicleGarageData::VehicleData*>(Garage().FindVehicle("vehicle_coupe"));
    // Puts the price back in its destructor, so the shared garage data is restored however the
    // test ends, also after a failed assertion.
    struct Restore {
        VehicleGarageData::VehicleData* entry;
        int price;
        ~Restore() { entry->Price = price; }
    } restore{coupe, coupe->Price};
    // Changed before the entry is clicked so that the details are filled with the negative price.
    coupe->Price = -500;
    Click(Catalogue, "List/Panel Vehicles/vehicle_coupe");
    // A failed purchase must not ask for an ad either, so the count is expected to stay exactly as
    // it is here.
    const int interstitials = InterstitialRequests();
    Engine::Log::Capture log;
    // Uses the click event and not the scene path, so the check does not depend on whether the
    // button is shown for such a price.
    Screen<UIVehicleSelectMenuScreen>()->buyButton->GetComponent<Engine::Button>()->OnClick.Invoke();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "price(-500) must not be negative"));
    EXPECT_FALSE(Garage().FindVehicle("vehicle_coupe")->IsPurchased());
    EXPECT_FLOAT_EQ(Credit().Value(), 100.f);
    EXPECT_EQ(InterstitialRequests(), interstitials);

    coupe->Price = 0;
    // The price was changed directly in the data, so the open screen has to be told to read it
    // again; otherwise the next click could still work with -500.
    Screen<UIVehicleSelectMenuScreen>()->UpdateUI();
    Screen<UIVehicleSelectMenuScreen>()->buyButton->GetComponent<Engine::Button>()->OnClick.Invoke();
    // A price of 0 is a valid purchase: the coupe becomes owned and the credit stays at 100.
    EXPECT_TRUE(Garage().FindVehicle("vehicle_coupe")->IsPurchased());
    EXPECT_FLOAT_EQ(Credit().Value(), 100.f);
}

TEST_F(GarageScreensTest, TheHighlightEasesTowardsTheSelectionOnScaledTimeAndRestsWhilePaused) {
    OpenCatalogue();
    auto& buttons = Screen<UIVehicleSelectMenuScreen>()->VehicleButtons();
    ASSERT_EQ(buttons.size(), Garage().Vehicles().size());
    // The first button is taken to be the hatchback's; the assertion on the selected entry two
    // lines down confirms it before anything depends on it.
    auto& hatchback = *buttons[0];
    auto& coupe = *buttons[1];
    ASSERT_EQ(Garage().SelectedVehicle(), hatchback.Entry());
    // Gives the highlight of the starting selection time to reach its end value, so the next
    // change starts from rest.
    runtime->RunFor(2.f);
    EXPECT_NEAR(hatchback.highlightGroup->Alpha(), 1.f, 1e-3f);
    // The selection is changed in the garage without a click, so the buttons have to pick it up
    // themselves.
    Garage().SelectVehicle(coupe.Entry());
    const float before = coupe.highlightGroup->Alpha();
    Step(0.05f);
    // One step of 0.05 seconds covers a quarter of the distance that is left. From 0 that gives 0
    // + (1 - 0) * 0.25 = 0.25; from 0.2 it would give 0.4.
    EXPECT_NEAR(coupe.highlightGroup->Alpha(), before + (1.f - before) * 0.25f, 1e-4f);
    EXPECT_LT(hatchback.highlightGroup->Alpha(), 1.f);
    // The normal look must still be partly visible, since the two looks fade into each other and
    // do not switch at once.
    EXPECT_GT(coupe.normalGroup->Alpha(), 0.f);

    GameManager::PauseGame();
    // Taken in the middle of the movement. A highlight that ignored the pause would move on
    // visibly in the half second that follows.
    const float paused = coupe.highlightGroup->Alpha();
    runtime->RunFor(0.5f);
    EXPECT_FLOAT_EQ(coupe.highlightGroup->Alpha(), paused);
    GameManager::ContinueGame();
    // After the pause the fade goes on from where it stopped and has time to finish, the old
    // selection at 0 and the new one at 1.
    runtime->RunFor(2.f);
    EXPECT_NEAR(coupe.highlightGroup->Alpha(), 1.f, 1e-3f);
    EXPECT_NEAR(hatchback.highlightGroup->Alpha(), 0.f, 1e-3f);
}

struct GarageWay {
    const char* name;
    const char* control;
    const char* after;
    // How many requests this one click adds, not a running total.
    int interstitials;
    // The orbit camera's own active flag expected after the click: kept for the preview and the
    // tuning menu, dropped for the main menu.
    bool orbitStays;
};

class GarageWayTest : public GarageScreensTest, public ::testing::WithParamInterface<GarageWay> {};

TEST_P(GarageWayTest, TheCatalogueLeadsOnWithAnInterstitialAndKeepsTheOrbitCameraOnlyForAGarageView) {
    const auto& c = GetParam();
    OpenCatalogue();
    // Switched on by hand so that the outcome is the click's doing: without this a camera that was
    // off already would pass the Back case.
    orbit->SetActive(true);
    const int ads = InterstitialRequests();
    Click(Catalogue, c.control);
    EXPECT_EQ(CurrentScreen(), c.after);
    EXPECT_EQ(InterstitialRequests() - ads, c.interstitials);
    EXPECT_EQ(orbit->ActiveSelf(), c.orbitStays);
}

INSTANTIATE_TEST_SUITE_P(Ways, GarageWayTest,
                         ::testing::Values(GarageWay{"Preview", "Details/Preview", "UIVehiclePreviewMenuScreen", 1, true},
                                           GarageWay{"Tune", "Details/Tune", Menu, 1, true},
                                           GarageWay{"Back", "Back", "UIMainMenuScreen", 1, false}),
                         TestSupport::CaseName{});

TEST_F(GarageScreensTest, ThePreviewGoesBackToTheCatalogueByItsButtonAndByTheBackKey) {
    OpenCatalogue();
    Click(Catalogue, "Details/Preview");
    // The way to the preview asks for an interstitial, which would cover the screen and has to go
    // before the next control is pressed.
    CloseTestAd();
    Click("UIVehiclePreviewMenuScreen", "Back");
    EXPECT_EQ(CurrentScreen(), Catalogue);
    // The preview is entered a second time because its own button and the back key are separate
    // ways out, and each must lead to the catalogue.
    Click(Catalogue, "Details/Preview");
    CloseTestAd();
    BackKey();
    EXPECT_EQ(CurrentScreen(), Catalogue);
}

// ----- The tuning menu -----

// A slot kind that has no editor.
class PaintProtection : public CustomizationType {
public:
    // Nothing is saved, loaded or set up, and SaveRecords is empty, so this kind leaves no trace
    // in the store. The test needs it just for its type, which no editor matches.
    void Save() override {}
    void Load() override {}
    std::vector<NorvixGames::CurrencySystem::StoredRecord> SaveRecords() const override { return {}; }

protected:
    void OnInitialize() override {}
};

// Gives the number of buttons the menu should show, counted from the car's own slots, so it holds
// for whichever car is out.
size_t SlotsWithChoices(VehicleCustomizationModule& module) {
    size_t n = 0;
    for (auto* slot : module.CustomizationTypes()) n += slot->HasChoices() ? 1 : 0;
    return n;
}

TEST_F(GarageScreensTest, TheMenuListsTheSlotsWithChoicesUnderTheirPlaceLabelledInTheCurrentLanguage) {
    Customize();
    auto* menu = Screen<UIVehicleCustomizationMenuScreen>();
    EXPECT_EQ(menu->CustomizationModule(), &Module());
    int exterior = 0, interior = 0;
    // Repeats the menu's rule as an independent count: slots without choices are skipped and the
    // others are split by place. Anything that is not Exterior is counted as interior here.
    for (auto* slot : Module().CustomizationTypes())
        if (slot->HasChoices()) (slot->Location == CustomizationType::LocationType::Exterior ? exterior : interior)++;
    ASSERT_GT(exterior, 0);
    ASSERT_GT(interior, 0);
    // The content object holds one child more than there are buttons, because the template the
    // buttons are copied from stays under it. With five exterior slots the count would be 6.
    EXPECT_EQ(menu->exteriorButtonContent->GetTransform()->ChildCount(), static_cast<size_t>(exterior + 1)) << "and the hidden template";
    EXPECT_EQ(menu->interiorButtonContent->GetTransform()->ChildCount(), static_cast<size_t>(interior + 1)) << "and its start";
    EXPECT_EQ(menu->Buttons().size(), SlotsWithChoices(Module()));
    // Paint, plate, head and ambience lights, axles, neons and spoilers; parts of which the car
    // has a single one are not listed.
    EXPECT_EQ(menu->Buttons().size(), 7u);
    // The lookup must find nothing at all: a slot without choices gets no button, not a hidden
    // one.
    for (const char* empty : {"Interior/Buttons/Seats", "Exterior/Buttons/Wheels", "Exterior/Buttons/Hoods"})
        EXPECT_EQ(Find(Menu, empty), nullptr) << empty;
    EXPECT_EQ(TextAt(Menu, "Exterior/Buttons/BodyColor/Label"), "Paint");
    EXPECT_EQ(TextAt(Menu, "Exterior/Buttons/Spoilers/Label"), "Spoiler");
    // The numbering starts anew in each place, so the first exterior button and the first interior
    // one both read 1.
    EXPECT_EQ(TextAt(Menu, "Exterior/Buttons/BodyColor/Number"), "1");
    EXPECT_EQ(TextAt(Menu, "Interior/Buttons/AmbienceLightColor/Number"), "1");
    // The menu stays open while the language changes. One step later the labels must have
    // followed, without the menu being opened again.
    Engine::LocalizationSettings::Instance().SetSelectedLocale(Engine::LocaleIdentifier{"de"});
    Step();
    EXPECT_EQ(TextAt(Menu, "Exterior/Buttons/BodyColor/Label"), "Lackierung");
}

TEST_F(GarageScreensTest, ASecondInitializeReplacesTheFirstVehiclesButtons) {
    Customize();
    auto* menu = Screen<UIVehicleCustomizationMenuScreen>();
    // Copies the handles, because menu->Buttons() is refilled by the rebuild. A copied handle
    // turns false once its button is destroyed, which is what the loop below tests.
    std::vector<Engine::Ref<UICustomizationTypeButton>> first = menu->Buttons();
    Garage().SelectVehicle(Garage().FindVehicle("vehicle_coupe"));
    // The old car goes before the new one is ready, so the condition checks for a vehicle before
    // it asks the module for its identifier.
    ASSERT_TRUE(runtime->RunUntil(
        [] { return GameManager::PlayerVehicle() && Module().VehicleIdentifier == "vehicle_coupe"; }, 2.f));
    menu->Initialize(&Module());
    // Gives the removal of the old buttons a frame to take effect before the handles are tested.
    Step();
    for (auto& button : first) EXPECT_FALSE(button) << "a button of the first car is left";
    ASSERT_EQ(menu->Buttons().size(), SlotsWithChoices(Module()));
    // Checks that the buttons belong to the new car and are not just right in number.
    for (auto& button : menu->Buttons()) EXPECT_EQ(button->Vehicle(), Module().GetSceneObject());
}

TEST_F(GarageScreensTest, ASlotPlacedNeitherOutsideNorInsideEndsTheRebuildThereAndKeepsTheButtonsBeforeIt) {
    auto& slots = Module().CustomizationTypes();
    // 7 is cast to a place that is neither Exterior nor Interior. It has to be set before
    // Customize, since opening the menu builds the buttons.
    slots[2]->Location = static_cast<CustomizationType::LocationType>(7);
    Engine::Log::Capture log;
    Customize();
    // The slots are handled in order: slots[0] and slots[1] get their buttons, and the rebuild
    // stops at slots[2], which leaves 2.
    EXPECT_EQ(Screen<UIVehicleCustomizationMenuScreen>()->Buttons().size(), 2u);
    EXPECT_TRUE(log.Contains(slots[2]->Identifier));
}

TEST_F(GarageScreensTest, TheMenusBackReopensTheCatalogueWithAReviewAndAnInterstitial) {
    Customize();
    // Puts the main menu directly before the tuning menu. Back must still reach the catalogue, so
    // it cannot simply be returning to the screen that was open before.
    Open<UIMainMenuScreen>();
    Customize();
    // Read after the last entry into the menu, so that only the requests made by the back key are
    // counted.
    const int ads = InterstitialRequests(), reviews = ReviewRequests();
    BackKey();
    EXPECT_EQ(CurrentScreen(), Catalogue);
    EXPECT_EQ(InterstitialRequests() - ads, 1);
    EXPECT_EQ(ReviewRequests() - reviews, 1);
}

struct KindCase {
    const char* name;
    const char* slot;
    const char* editor;
};

class EditorKindTest : public GarageScreensTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EditorKindTest, EachKindOpensItsEditorSetToTheSlot) {
    const auto& c = GetParam();
    // The car has one rim; a second makes the slot one to choose in.
    if (std::string(c.slot) == "Wheels") Module().wheels.items.resize(2);
    Edit(c.slot);
    EXPECT_EQ(CurrentScreen(), c.editor);
    // The editor is taken as the first screen of the current viewport, and its real type then
    // decides how its slot can be asked for.
    auto* editor = ViewportManager::CurrentViewport()->Screens()[0].Get();
    const CustomizationType* slot = nullptr;
    // The editors have no common way here to ask for the slot, so each type is tried in turn. If
    // none fits, slot stays null and the assertion after the casts fails.
    if (auto* e = dynamic_cast<UILightColorCustomizationScreen*>(editor)) slot = e->Slot();
    if (auto* e = dynamic_cast<UIMaterialColorCustomizationScreen*>(editor)) slot = e->Slot();
    if (auto* e = dynamic_cast<UIVisualCustomizationScreen*>(editor)) slot = e->Slot();
    if (auto* e = dynamic_cast<UIWheelSettingsCustomizationScreen*>(editor)) slot = e->Slot();
    if (auto* e = dynamic_cast<UILicensePlateCustomizationScreen*>(editor)) slot = e->LicensePlate();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Identifier, c.slot);
    EXPECT_TRUE(slot->Camera->GetSceneObject()->ActiveSelf()) << "the slot's preview camera";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EditorKindTest,
    ::testing::Values(KindCase{"Light", "HeadLightColor", "UILightColorCustomizationScreen"},
                      KindCase{"Material", "BodyColor", "UIMaterialColorCustomizationScreen"},
                      KindCase{"Visual", "Spoilers", "UIVisualCustomizationScreen"},
                      KindCase{"VisualSubclass", "Wheels", "UIVisualCustomizationScreen"},
                      KindCase{"WheelSettings", "WheelSettings", "UIWheelSettingsCustomizationScreen"},
                      KindCase{"Plate", "LicensePlate", "UILicensePlateCustomizationScreen"}),
    TestSupport::CaseName{});

TEST_F(GarageScreensTest, AKindWithoutAnEditorThrowsFromTheViewportAndItsClickOpensNothing) {
    Customize();
    auto* button = Screen<UIVehicleCustomizationMenuScreen>()->Buttons()[0].Get();
    // A local object that the button is pointed at by address, so it has to stay alive while the
    // button is used below.
    PaintProtection protection;
    protection.Identifier = "PaintProtection";
    protection.Initialize(&Module());
    // Reuses an existing button for the new kind, which puts the missing editor behind a control
    // that otherwise works.
    button->Initialize(Module().GetSceneObject(), &protection);
    // Caught by hand because the message is compared as well as the type. ADD_FAILURE reports the
    // case in which nothing is thrown.
    try {
        button->GetCustomizationScreenViewport();
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Customization Screen Not Found");
    }
    Engine::Log::Capture log;
    // The same error must not escape from a click: it ends up in the log, and the tuning menu
    // stays open.
    button->OnClick();
    Settle();
    EXPECT_EQ(CurrentScreen(), Menu);
    EXPECT_TRUE(log.Contains("Customization Screen Not Found"));
}

// ----- The editors -----

// What an editor case changes on the car and reads back.
struct EditCase {
    const char* name;
    // The identifier of a customization slot; the shop suite also puts garage entries such as
    // vehicle_coupe here.
    const char* slot;
    // True when the case buys the change before leaving, which decides whether the preview or the
    // stored state is expected afterwards.
    bool buy;
    // Where leaving returns to, when browsing itself stored something on the way.
    const char* stored = nullptr;
};

class EditorTest : public GarageScreensTest, public ::testing::WithParamInterface<EditCase> {
protected:
    // Changes the slot through the open editor's controls.
    void Change(const std::string& slot) {
        CloseTestAd(); // a purchase before asks for an interstitial, which covers the editor
        // Each line handles one slot, and an identifier that is not listed changes nothing on the
        // car.
        if (slot == "HeadLightColor") Screen<UILightColorCustomizationScreen>()->colorPicker->SetColor(Changed);
        if (slot == "BodyColor") Screen<UIMaterialColorCustomizationScreen>()->colorPicker->SetColor(Changed);
        if (slot == "WheelSettings") Screen<UIWheelSettingsCustomizationScreen>()->Items()[0]->camberSlider->SetValue(4.f);
        // Two presses are needed to reach something for sale: from SpoilerNone over SpoilerLip,
        // which is owned, to SpoilerWing, which is not.
        if (slot == "Spoilers") {
            Click("UIVisualCustomizationScreen", "Bar/Next");
            Click("UIVisualCustomizationScreen", "Bar/Next");
        }
        // One frame for the screen and its buy button to catch up with the change before a test
        // reads them.
        Step();
    }
    // The slot's state as one string, to compare before and after.
    static std::string State(const std::string& slot) {
        auto& m = Module();
        // Joins red, green and blue as text and leaves out alpha, so two colours that differ just
        // in alpha count as equal.
        auto colour = [](Engine::Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); };
        if (slot == "HeadLightColor") return colour(m.headLightColor.Color());
        if (slot == "BodyColor") return colour(m.bodyColor.Color());
        // Reads the camber of the first axle, the same value that Change moves.
        if (slot == "WheelSettings") return std::to_string(m.wheelSettings.Axles()[0].Camber());
        if (slot == "Spoilers") return m.spoilers.CurrentItem()->Identifier;
        return {};
    }
    // The buy button of the editor for the slot; an identifier not named here gets the visual
    // editor's button, which is what Spoilers needs.
    static NorvixGames::VixGUI::BuyButton* BuyOf(const std::string& slot) {
        if (slot == "HeadLightColor") return Screen<UILightColorCustomizationScreen>()->buyButton.Get();
        if (slot == "BodyColor") return Screen<UIMaterialColorCustomizationScreen>()->buyButton.Get();
        if (slot == "WheelSettings") return Screen<UIWheelSettingsCustomizationScreen>()->buyButton.Get();
        return Screen<UIVisualCustomizationScreen>()->buyButton.Get();
    }
    // Has to differ from the stored head light and body colours; the assertion after Change fails
    // if it does not.
    static constexpr Engine::Color Changed{0.f, 1.f, 0.f, 1.f};
};

TEST_P(EditorTest, LeavingWithoutBuyingRestoresTheStoredStateAndBuyingKeepsIt) {
    const auto& c = GetParam();
    Credit().SetValue(100000.f);
    // Taken before the editor opens, so it is the state that leaving without buying has to
    // restore.
    std::string stored = State(c.slot);
    Edit(c.slot);
    Change(c.slot);
    const std::string previewed = State(c.slot);
    ASSERT_NE(previewed, stored) << "the preview shows on the car";
    // Replaced after the comparison above, which needs the state from before browsing. PartPreview
    // starts at SpoilerNone, but passing the owned lip stores it, so leaving ends at SpoilerLip.
    if (c.stored) stored = c.stored;
    if (c.buy) {
        Buy(BuyOf(c.slot));
        // Proves that the purchase was charged for, without fixing the price of the slot.
        EXPECT_LT(Credit().Value(), 100000.f);
    }
    BackKey();
    ASSERT_EQ(CurrentScreen(), Menu);
    EXPECT_EQ(State(c.slot), c.buy ? previewed : stored);
    // What is stored, as a fresh load reads it.
    for (auto* slot : Module().CustomizationTypes())
        if (slot->Identifier == c.slot) slot->Load();
    // After the reload this is what the store holds. The check before it saw just the car, which
    // could look right with nothing saved.
    EXPECT_EQ(State(c.slot), c.buy ? previewed : stored);
    // The preview camera is an effect of the open editor and must be off once it has closed; the
    // check is made on the spoiler slot's camera in each case.
    EXPECT_FALSE(Module().spoilers.Camera->GetSceneObject()->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Slots, EditorTest,
                         ::testing::Values(EditCase{"LightPreview", "HeadLightColor", false}, EditCase{"LightBought", "HeadLightColor", true},
                                           EditCase{"PaintPreview", "BodyColor", false}, EditCase{"PaintBought", "BodyColor", true},
                                           EditCase{"WheelsPreview", "WheelSettings", false},
                                           EditCase{"WheelsBought", "WheelSettings", true},
                                           EditCase{"PartPreview", "Spoilers", false, "SpoilerLip"},
                                           EditCase{"PartBought", "Spoilers", true}),
                         TestSupport::CaseName{});

// Every shop of the garage: a child process buys and is killed before each step of each write.
class ShopKillTest : public EditorTest {
protected:
    // Opens the shop on an item not owned yet; returns what buying it stores.
    std::vector<NorvixGames::CurrencySystem::StoredRecord> Prepare(const std::string& shop,
                                                                   NorvixGames::VixGUI::BuyButton*& buy) {
        using NorvixGames::CurrencySystem::StoredRecord;
        // These two are bought from the catalogue, the other shops from a tuning editor. The
        // difference ends here, since both ways give a button and the records its purchase should
        // write.
        if (shop == "vehicle_coupe" || shop == "trailer_box") {
            OpenCatalogue();
            if (shop == "trailer_box") {
                Click(Catalogue, "List/Tabs/Tab Trailers");
                Garage().SelectTrailer(Garage().FindTrailer(shop));
            } else {
                Click(Catalogue, "List/Panel Vehicles/" + shop);
            }
            buy = Screen<UIVehicleSelectMenuScreen>()->buyButton.Get();
            // Ownership of a garage entry is one record, stored under the entry's identifier.
            return {StoredRecord::Of(shop, VehicleGarageData::EntryData::SaveData{true})};
        }
        Edit(shop);
        // Must come before the records are built below, because they describe the previewed state
        // and not the one on the car before.
        Change(shop);
        buy = BuyOf(shop);
        std::vector<StoredRecord> records;
        // A part stores two kinds of things: that the item is owned, and that the slot has it
        // selected. Both must arrive together, so both are expected.
        if (shop == "Spoilers") records.push_back(Module().spoilers.CurrentItem()->PurchaseRecord());
        for (auto* slot : Module().CustomizationTypes())
            if (slot->Identifier == shop)
                for (auto& record : slot->SaveRecords()) records.push_back(record);
        return records;
    }

    // Counts a record when its key exists and its data matches exactly. An older value under the
    // same key does not count, so the selection of SpoilerLip stored while browsing still gives 0
    // for the purchase of SpoilerWing.
    static size_t StoredOf(const std::vector<NorvixGames::CurrencySystem::StoredRecord>& records) {
        using NorvixGames::QuickDatabase::QuickDB;
        size_t stored = 0;
        for (const auto& record : records)
            if (QuickDB::Has(record.key) && QuickDB::GetDataString(record.key) == record.data) ++stored;
        return stored;
    }
};

TEST_P(ShopKillTest, APurchaseKilledAtAnyStepOfItsSaveIsFoundWholeOrNotAtAll) {
    namespace fs = std::filesystem;
    Credit().SetValue(100000.f);
    // Written to the store as well, because the loop reads the credit back from there; setting the
    // value in memory would not show after a kill.
    Credit().SaveValue();
    NorvixGames::VixGUI::BuyButton* buy = nullptr;
    const auto expected = Prepare(GetParam().slot, buy);
    ASSERT_NE(buy, nullptr);
    ASSERT_FALSE(expected.empty());
    // A record that was there before the purchase would make an untouched store look half bought.
    ASSERT_EQ(StoredOf(expected), 0u);
    const fs::path store = NorvixGames::QuickDatabase::QuickDBConstants::DATABASE_PATH();
    // Kept beside the store and not inside it, so that emptying the store in each round leaves the
    // copy alone.
    const fs::path saved = store.parent_path() / "store-before";
    fs::copy(store, saved, fs::copy_options::recursive);
    bool sawOld = false, sawNew = false, finished = false;
    // Each round lets the save get one step further: round 0 dies before the first step, round 3
    // after three steps. The loop ends with the first round that is not killed; 100 is a bound in
    // case that never comes.
    for (int kill = 0; kill < 100 && !finished; ++kill) {
        SCOPED_TRACE("killed before step " + std::to_string(kill));
        // Each round starts from the same files, so nothing written by an earlier child can be
        // taken for this one's work.
        fs::remove_all(store);
        fs::copy(saved, store, fs::copy_options::recursive);
        // The child inherits the open shop and the previewed item. What it buys changes its own
        // memory and the files, while the parent still stands before the purchase and can fork
        // again.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int seen = 0;
            // Installed in the child alone, so the parent's own writes are neither counted nor cut
            // off.
            Engine::WriteFaults::OnStep([&](Engine::WriteStep) {
                // _exit ends the process without destructors or flushing of stdio buffers, which
                // stands for a kill. Code 9 marks it, while 0 after the click means that the save
                // ran to its end and keeps the child out of the remaining tests.
                if (seen++ == kill) ::_exit(9);
            });
            buy->GetComponent<Engine::Button>()->OnClick.Invoke();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that died from a signal, such as a crash, fails the test here and is not
        // mistaken for a planned kill.
        ASSERT_TRUE(WIFEXITED(status));
        finished = WEXITSTATUS(status) == 0;
        // A new object loads the credit from the store. The parent's own Credit() still holds
        // 100000 in memory and would show nothing.
        NorvixGames::CurrencySystem::GameCurrency next;
        next.Identifier = Credit().Identifier;
        next.LoadValue();
        const size_t stored = StoredOf(expected);
        // Nothing was stored and the full credit is still there. The opposite is less credit with
        // each record in place; a lower credit with 1 of 2 records fits neither and fails the
        // check.
        const bool old = next.Value() == 100000.f && stored == 0;
        const bool bought = next.Value() < 100000.f && stored == expected.size();
        EXPECT_TRUE(old || bought) << "credit " << next.Value() << ", " << stored << " of " << expected.size() << " stored";
        sawOld |= old;
        sawNew |= bought;
    }
    // Confirms that some round got through within the bound, and that both outcomes were seen. A
    // save that reported no steps would finish in round 0 and never show the old state.
    EXPECT_TRUE(finished);
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopKillTest,
                         ::testing::Values(EditCase{"Vehicle", "vehicle_coupe", true}, EditCase{"Trailer", "trailer_box", true},
                                           EditCase{"Light", "HeadLightColor", true}, EditCase{"Paint", "BodyColor", true},
                                           EditCase{"Wheels", "WheelSettings", true}, EditCase{"Part", "Spoilers", true}),
                         TestSupport::CaseName{});

TEST_F(GarageScreensTest, ABuyWithTooLittleCreditKeepsThePreviewUntilTheEditorCloses) {
    Credit().SetValue(10.f);
    // Copied by value before the editor opens, because the preview changes the colour on the
    // module itself.
    const Engine::Color stored = Module().bodyColor.Color();
    Edit("BodyColor");
    // Green is 0 here, so that one channel is enough to tell the preview from the stored paint
    // below.
    Screen<UIMaterialColorCustomizationScreen>()->colorPicker->SetColor({1.f, 0.f, 1.f, 1.f});
    Buy(Screen<UIMaterialColorCustomizationScreen>()->buyButton);
    EXPECT_FLOAT_EQ(Credit().Value(), 10.f);
    EXPECT_FLOAT_EQ(Module().bodyColor.Color().g, 0.f) << "the preview stays";
    BackKey();
    EXPECT_FLOAT_EQ(Module().bodyColor.Color().g, stored.g);
}

TEST_F(GarageScreensTest, TheLightEditorTurnsTheHeadLightsOn) {
    Edit("HeadLightColor");
    // Opening the editor is enough: no colour is changed before the light is checked.
    auto* lights = Module().GetComponent<NorvixGames::Vehicle::VehicleLightModule>();
    EXPECT_TRUE(lights->headLight[0].light->Enabled());
}

class OfferTest : public EditorTest {};

TEST_P(OfferTest, ASlotIsOfferedOnlyWhileItDiffersFromWhatIsStoredAndABoughtLookIsNotOfferedAgain) {
    const auto& c = GetParam();
    Credit().SetValue(100000.f);
    Edit(c.slot);
    auto* buy = BuyOf(c.slot);
    // The preview equals what is stored on opening, so there is nothing to sell and the button is
    // hidden.
    EXPECT_FALSE(buy->GetSceneObject()->ActiveInHierarchy()) << "nothing to buy on opening";
    // Pressed although it is hidden: the purchase itself must refuse, not just the display.
    Buy(buy);
    EXPECT_FLOAT_EQ(Credit().Value(), 100000.f);

    Change(c.slot);
    ASSERT_TRUE(buy->GetSceneObject()->ActiveInHierarchy());
    // The offer must carry a real price; the text for 0 would mean that the change is given away.
    EXPECT_NE(buy->priceText->GetText(), Credit().ToStringVal(0.f, 0, true, true, true));
    Buy(buy);
    // The credit left after the purchase, not the amount spent. The last check compares with it to
    // show that nothing more is charged.
    const float paid = Credit().Value();
    EXPECT_LT(paid, 100000.f);
    EXPECT_FALSE(buy->GetSceneObject()->ActiveInHierarchy());

    BackKey();
    // Opens the editor anew so that the offer is worked out again from the stored look and not
    // carried over from the purchase.
    Edit(c.slot);
    EXPECT_FALSE(BuyOf(c.slot)->GetSceneObject()->ActiveInHierarchy()) << "the bought look shows as owned";
    Buy(BuyOf(c.slot));
    EXPECT_FLOAT_EQ(Credit().Value(), paid);
}

INSTANTIATE_TEST_SUITE_P(Slots, OfferTest,
                         ::testing::Values(EditCase{"Light", "HeadLightColor", true}, EditCase{"Paint", "BodyColor", true},
                                           EditCase{"Wheels", "WheelSettings", true}, EditCase{"Part", "Spoilers", true}),
                         TestSupport::CaseName{});

TEST_F(GarageScreensTest, APaintWithoutIntensityHidesItsBoxAndPaintsAtIntensityOne) {
    ASSERT_FALSE(Module().bodyColor.IsHdr);
    Edit("BodyColor");
    auto* editor = Screen<UIMaterialColorCustomizationScreen>();
    EXPECT_FALSE(editor->intensityBox->ActiveSelf());
    EXPECT_TRUE(editor->smoothnessBox->ActiveSelf());
    // Leaves a 3 on the hidden slider without telling the editor. The colour change that follows
    // makes it paint, and the intensity must come out as 1 and not as the slider's 3.
    editor->intensitySlider->SetValueWithoutNotify(3.f);
    editor->colorPicker->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    EXPECT_FLOAT_EQ(Module().bodyColor.Intensity(), 1.f);
    // SetValue notifies, unlike the quiet call above, so this move alone reaches the paint.
    editor->smoothnessSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Module().bodyColor.Smoothness(), 0.25f);
}

TEST_F(GarageScreensTest, TheWheelEditorOpensOnTheStoredAxlesAndItsGlobalHeightIsClampedPerAxle) {
    auto& axles = Module().wheelSettings.Axles();
    ASSERT_EQ(axles.size(), 2u);
    // The clamping further down can be seen only if the rear axle's limit is the lower one.
    ASSERT_LT(axles[1].MaxHeight, axles[0].MaxHeight);
    Edit("WheelSettings");
    auto* editor = Screen<UIWheelSettingsCustomizationScreen>();
    ASSERT_EQ(editor->Items().size(), 2u);
    // Nothing differs from the stored axles yet, so the price text reads 0.
    EXPECT_EQ(TextAt("UIWheelSettingsCustomizationScreen", "Panel/Buy"), Credit().ToStringVal(0.f, 0, true, true, true));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(editor->Items()[i]->heightSlider->Value(), axles[i].Height());
        EXPECT_FLOAT_EQ(editor->Items()[i]->heightSlider->MaxValue(), axles[i].MaxHeight);
    }
    EXPECT_EQ(TextAt("UIWheelSettingsCustomizationScreen", "Panel/Axles/FrontAxle/Name"), "Front Axle");
    // The global slider reaches as far as the axle with the larger limit, so each axle can get to
    // its own maximum.
    EXPECT_FLOAT_EQ(editor->heightSlider->MaxValue(), axles[0].MaxHeight);

    // Sets the front axle to its limit. The same height is too much for the rear axle, which stops
    // at its own, smaller MaxHeight.
    editor->heightSlider->SetValue(axles[0].MaxHeight);
    EXPECT_FLOAT_EQ(axles[0].Height(), axles[0].MaxHeight);
    EXPECT_FLOAT_EQ(axles[1].Height(), axles[1].MaxHeight) << "clamped to the rear axle's own limit";
    // The global slider changes the axles and not the other sliders, which keep the 0 they opened
    // with.
    EXPECT_FLOAT_EQ(editor->Items()[0]->heightSlider->Value(), 0.f) << "the axle sliders stay";
    EXPECT_EQ(TextAt("UIWheelSettingsCustomizationScreen", "Panel/Buy"),
              Credit().ToStringVal(static_cast<float>(Module().wheelSettings.Price), 0, true, true, true));
}

// The editors set their sliders quietly, and some rows are copies of a stored row; each shown
// slider still reads its value, on opening and after a move.
TEST_F(GarageScreensTest, EveryEditorSliderShowsItsValue) {
    // The assertion in the lambda returns from the lambda, so one row without text does not keep
    // the other rows from being checked.
    auto expectShown = [](Engine::ControlsSlider* row, const std::string& when) {
        const std::string text = row->valueText->GetText();
        ASSERT_FALSE(text.empty()) << when << " " << row->Name();
        // stof reads the number at the start of the text and ignores a unit behind it. With a
        // displayScale of 100 a value of 0.25 has to read 25; the tolerance allows for rounding in
        // the text.
        EXPECT_NEAR(std::stof(text), row->MainSlider()->Value() * row->displayScale, 0.05f) << when << " " << row->Name();
    };
    for (const char* slot : {"WheelSettings", "BodyColor", "Neons"}) {
        Edit(slot);
        auto* screen = Engine::SceneObject::Find(CurrentScreen());
        ASSERT_NE(screen, nullptr) << slot;
        const auto rows = screen->GetComponentsInChildren<Engine::ControlsSlider>();
        EXPECT_FALSE(rows.empty()) << slot;
        // All rows are read before any is moved, so this pass sees the editor just as it opened.
        for (auto* row : rows) expectShown(row, std::string(slot) + " opened");
        for (auto* row : rows) {
            // Uses SetValue, which notifies, so the text has to follow through the slider's own
            // event.
            row->MainSlider()->SetValue(row->MainSlider()->MinValue());
            expectShown(row, std::string(slot) + " moved");
        }
        BackKey();
    }
}

TEST_F(GarageScreensTest, BrowsingOntoAnOwnedPartStoresItAtOnceAndHidesThePrice) {
    Edit("Spoilers");
    auto& slot = Module().spoilers;
    constexpr const char* Parts = "UIVisualCustomizationScreen";
    ASSERT_EQ(slot.CurrentItem()->Identifier, "SpoilerNone");
    EXPECT_EQ(TextAt(Parts, "Item/Name"), "No spoiler");
    EXPECT_EQ(TextAt(Parts, "Item/State"), "Owned, equipped");
    Click(Parts, "Bar/Next");
    EXPECT_EQ(slot.CurrentItem()->Identifier, "SpoilerLip");
    // Read from the store while the editor is still open: for an owned part no purchase and no
    // leaving is needed.
    EXPECT_EQ(QuickDB::Get(slot.SaveKey(), VisualCustomization::SaveData{}).selectedItemIdentifier, "SpoilerLip");
    EXPECT_FALSE(Active(Parts, "Bar/BuyPanel"));
    EXPECT_EQ(TextAt(Parts, "Item/Name"), "Lip spoiler");
    EXPECT_EQ(TextAt(Parts, "Item/State"), "Owned, equipped");
    // The next part is not owned. It is shown on the car with a price, but the stored selection
    // stays at the lip, which is why Back returns there.
    Click(Parts, "Bar/Next");
    EXPECT_TRUE(Active(Parts, "Bar/BuyPanel"));
    EXPECT_EQ(TextAt(Parts, "Item/Name"), "Rear wing");
    EXPECT_EQ(TextAt(Parts, "Item/State"), "Not owned");
    Click(Parts, "Bar/Next");
    EXPECT_EQ(slot.CurrentItem()->Identifier, "SpoilerWing") << "no wrap at the end";
    BackKey();
    EXPECT_EQ(slot.CurrentItem()->Identifier, "SpoilerLip") << "back to the last stored part";
}

TEST_F(GarageScreensTest, ABoughtPartShowsAsOwnedAndEquipped) {
    // Adds to the credit the game starts with, enough here to pay for the rear wing.
    Credit().Increase(5000.f, false);
    Edit("Spoilers");
    constexpr const char* Parts = "UIVisualCustomizationScreen";
    Click(Parts, "Bar/Next");
    Click(Parts, "Bar/Next");
    ASSERT_EQ(TextAt(Parts, "Item/State"), "Not owned");
    Buy(Screen<UIVisualCustomizationScreen>()->buyButton);
    Settle();
    EXPECT_TRUE(Module().spoilers.CurrentItem()->IsPurchased());
    EXPECT_EQ(TextAt(Parts, "Item/State"), "Owned, equipped");
}

TEST_F(GarageScreensTest, ThePlateShowsEachKeystrokeAndIsStoredOnlyOnceTheEditorHasHidden) {
    Edit("LicensePlate");
    auto* editor = Screen<UILicensePlateCustomizationScreen>();
    auto& plate = Module().licensePlate;
    EXPECT_EQ(editor->inputField->GetText(), plate.Text());
    // Letters outside ASCII, quotes and a backslash must survive being written to the store and
    // read back, where a text format has to encode or escape them.
    const std::string text = "Ünal \"7\" \\ ğ";
    editor->inputField->SetText(text);
    EXPECT_EQ(plate.Text(), text);
    EXPECT_EQ(plate.licensePlates[0]->GetText(), text);
    // Typing changes the plate on the car and leaves the store alone.
    EXPECT_FALSE(QuickDB::Has(plate.SaveKey()));
    ViewportManager::LoadPreviousViewport();
    // One frame puts the editor in the middle of hiding, which the next check needs; Settle then
    // lets the hide finish and the plate be stored.
    Step();
    EXPECT_FALSE(QuickDB::Has(plate.SaveKey())) << "not while the hide runs";
    Settle();
    // Replaces the text in memory, so that the Load after it can bring the right text back only
    // from the store.
    plate.SetText("other");
    plate.Load();
    EXPECT_EQ(plate.Text(), text);
}

TEST_F(GarageScreensTest, ReopeningAnEditorForAnotherSlotWhileItHidesClosesThePreviousSlotFirst) {
    auto& head = Module().headLightColor;
    auto& ambience = Module().ambienceLightColor;
    // A copy, since the preview overwrites the colour on the slot.
    const Engine::Color stored = head.Color();
    Edit("HeadLightColor");
    Screen<UILightColorCustomizationScreen>()->colorPicker->SetColor({0.f, 0.f, 1.f, 1.f});
    // Starts the hide and runs a single step, so the editor is still on its way out when the next
    // button is clicked. Both lights use the same editor screen, which then has to serve a new
    // slot before it has closed for the old one.
    ViewportManager::LoadPreviousViewport();
    Step();
    for (auto& button : Screen<UIVehicleCustomizationMenuScreen>()->Buttons())
        if (button->CustomizationType() == &ambience) button->OnClick();
    Settle();
    EXPECT_EQ(Screen<UILightColorCustomizationScreen>()->Slot(), &ambience);
    // Taking the new slot must first do what closing would have done for the old one: put its
    // colour back and switch its camera off.
    EXPECT_FLOAT_EQ(head.Color().b, stored.b) << "the head lights' preview is reverted";
    EXPECT_FALSE(head.Camera->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(ambience.Camera->GetSceneObject()->ActiveSelf());
}

TEST_F(GarageScreensTest, ReopeningThePlateEditorForAnotherCarWhileItHidesStoresTheFirstPlate) {
    Edit("LicensePlate");
    auto& first = Module().licensePlate;
    // Copied before the car is swapped, because the first plate belongs to the car that goes away
    // and must not be touched afterwards.
    const std::string key = first.SaveKey();
    Screen<UILicensePlateCustomizationScreen>()->inputField->SetText("FIRST 1");
    ViewportManager::LoadPreviousViewport();
    Step();
    Garage().SelectVehicle(Garage().FindVehicle("vehicle_coupe"));
    // Handing over another plate, here none at all, must close the first one. The hide has run for
    // one step, so the store cannot owe the text to a finished hide.
    Screen<UILicensePlateCustomizationScreen>()->SetLicensePlate(nullptr);
    EXPECT_EQ(QuickDB::Get(key, LicensePlateCustomization::SaveData{}).text, "FIRST 1");
}

TEST_F(GarageScreensTest, AnEditorWhoseCarIsSwappedLetsGoOfTheSlot) {
    Edit("BodyColor");
    auto* editor = Screen<UIMaterialColorCustomizationScreen>();
    Garage().SelectVehicle(Garage().FindVehicle("vehicle_coupe"));
    ASSERT_TRUE(runtime->RunUntil([] { return GameManager::PlayerVehicle() && Module().VehicleIdentifier == "vehicle_coupe"; }, 2.f));
    // The slot went away with the old car, and the editor must report none and not keep pointing
    // at it.
    EXPECT_EQ(editor->Slot(), nullptr);
    // With no slot the colour has nowhere to go; the editor must accept the change, and Back must
    // still reach the menu.
    editor->colorPicker->SetColor({1.f, 1.f, 0.f, 1.f});
    BackKey();
    EXPECT_EQ(CurrentScreen(), Menu);
    // The menu was not rebuilt for the new car, so its buttons are still those of the old one and
    // must read as having no slot.
    for (auto& button : Screen<UIVehicleCustomizationMenuScreen>()->Buttons()) EXPECT_EQ(button->CustomizationType(), nullptr);
}

// Pictures of every garage screen over the car; none may be blank. Set DRIVE_SCREEN_CAPTURES to
// a folder to keep them.
TEST_F(GarageScreensTest, EveryGarageScreenDrawsAPictureThatIsNotBlank) {
    OpenCatalogue();
    Click(Catalogue, "List/Panel Vehicles/vehicle_coupe");
    CapturePicture("garage-vehicles");
    Click(Catalogue, "List/Tabs/Tab Trailers");
    Click(Catalogue, "List/Panel Trailers/trailer_box");
    CapturePicture("garage-trailers");
    Click(Catalogue, "List/Tabs/Tab Vehicles");
    // Makes sure that the tab really changed back before a vehicle is chosen, since the details
    // follow the open tab.
    ASSERT_FALSE(Screen<UIVehicleSelectMenuScreen>()->IsTrailerPanelActive());
    Click(Catalogue, "List/Panel Vehicles/vehicle_hatchback");
    Click(Catalogue, "Details/Preview");
    ASSERT_EQ(CurrentScreen(), "UIVehiclePreviewMenuScreen");
    CapturePicture("garage-preview");
    Customize();
    CapturePicture("tuning-menu");
    // Edit goes through the tuning menu each time, so the editors can follow one another without a
    // Back in between.
    for (const char* slot : {"HeadLightColor", "BodyColor", "Spoilers", "WheelSettings", "LicensePlate"}) {
        Edit(slot);
        CapturePicture(std::string("tuning-") + slot);
    }
}

} // namespace
} // namespace ContentTesting
