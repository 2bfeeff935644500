/*
 * Runs the first scene's privacy flow: the terms dialog, the ads consent dialog where the rules
 * apply, then the move to the next scene. The fixture swaps the scene loader for a counter, so a
 * test can see when and how often the flow ends. Launch plays one start of the game, and Relaunch
 * replaces the runtime so that a second Launch meets the answers the first one stored. The last
 * table covers the button that reopens the consent dialog later.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Monetization/GDPRConsentFormButton.h"
#include "NorvixGames/Monetization/PrivacyManager.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneManager.h"
#include "engine/services/ConsentDialogService.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"

using namespace Engine;
using NorvixGames::Monetization::GDPRConsentFormButton;
using NorvixGames::Monetization::PrivacyManager;

namespace {

using TestSupport::PrintTo;

// Declined still means the terms were accepted; it is the ads section that was answered with no.
enum class Earlier { None, Consented, Declined };

class PrivacyManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        PrivacyManager::SetNextSceneLoader([this] { ++nextSceneLoads; });
    }
    // The loader is static and its lambda holds this fixture's address, so it has to be cleared
    // before the fixture is destroyed.
    void TearDown() override { PrivacyManager::SetNextSceneLoader(nullptr); }

    static ConsentDialogService& Dialogs() { return ConsentDialogService::Get(); }

    // The first scene's consent step as one launch of the game; gives the kinds of dialog shown.
    std::vector<ConsentDialogKind> Launch(bool inArea, bool consents = true) {
        // Area and answer are scripted before the manager exists, because its flow starts on its
        // own in the frames below.
        Dialogs().SetInRulesArea(inArea);
        Dialogs().SetSectionAnswer(PrivacyManager::ADS_PERSONALIZATION_CONSENT, consents);
        auto* manager = Make("PrivacyManager")->AddComponent<PrivacyManager>();
        manager->termsOfService = "https://example.org/terms";
        manager->privacyPolicy = "https://example.org/privacy";
        manager->partnerPrivacyPolicies = {"https://example.org/partner-a", "https://example.org/partner-b"};
        // The longest flow, two dialogs and then the scene, takes three frames, so five let every
        // launch finish.
        Frames(5);
        std::vector<ConsentDialogKind> kinds;
        for (auto& dialog : Dialogs().ShownDialogs()) kinds.push_back(dialog.Kind());
        return kinds;
    }
    // Destroys the old runtime before building the new one, so the two never overlap. The counter
    // goes back to zero so that just the launch under test is measured; the list of shown dialogs
    // starts empty as well.
    void Relaunch() {
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        nextSceneLoads = 0;
    }

    int nextSceneLoads = 0;
};

struct LaunchCase {
    const char* name;
    Earlier earlier;
    bool inArea;
    std::vector<ConsentDialogKind> dialogs;
};

class PrivacyLaunchTable : public PrivacyManagerTest, public ::testing::WithParamInterface<LaunchCase> {};

// The dialog list and the single scene load both belong to the last launch. Even with no dialog
// left to show, the flow must still go on to the scene.
TEST_P(PrivacyLaunchTable, ShowsTheDialogsStillNeededInOrderThenGoesOnToSceneOneOnce) {
    const auto& c = GetParam();
    if (c.earlier != Earlier::None) {
        Launch(c.inArea, c.earlier == Earlier::Consented);
        Relaunch();
    }
    EXPECT_EQ(Launch(c.inArea), c.dialogs);
    EXPECT_EQ(nextSceneLoads, 1);
}

using K = ConsentDialogKind;
// Accepted terms are not asked for again, and neither is a given consent. A refusal is: after
// Declined the next launch shows the sectioned dialog alone. Outside the area that dialog does not
// appear on a first launch or a later one.
INSTANTIATE_TEST_SUITE_P(
    Monetization, PrivacyLaunchTable,
    ::testing::Values(LaunchCase{"FirstRunInTheArea", Earlier::None, true, {K::TermsOfService, K::Sectioned}},
                      LaunchCase{"FirstRunOutsideTheArea", Earlier::None, false, {K::TermsOfService}},
                      LaunchCase{"ReturningAfterConsenting", Earlier::Consented, true, {}},
                      LaunchCase{"ReturningAfterDeclining", Earlier::Declined, true, {K::Sectioned}},
                      LaunchCase{"ReturningOutsideTheArea", Earlier::Consented, false, {}}),
    TestSupport::CaseName());

// The game's own policy comes last, after partner-a and partner-b, and the toggle starts switched
// on. Both dialogs are read from one launch, so index 0 is the terms and index 1 the consent.
TEST_F(PrivacyManagerTest, TheConsentDialogHoldsTheAdsToggleOnThenThePartnerLinksThenThePrivacyPolicy) {
    Launch(true);
    ASSERT_EQ(Dialogs().ShownDialogs().size(), 2u);
    const auto& terms = Dialogs().ShownDialogs()[0];
    EXPECT_EQ(terms.TermsLink(), "https://example.org/terms");
    EXPECT_EQ(terms.PrivacyPolicies(), std::vector<std::string>{"https://example.org/privacy"});
    const auto& consent = Dialogs().ShownDialogs()[1];
    ASSERT_EQ(consent.Sections().size(), 1u);
    const auto& section = consent.Sections()[0];
    EXPECT_EQ(section.Identifier, "Ads");
    EXPECT_EQ(section.Title, "Ads Personalization");
    EXPECT_EQ(section.Description,
              "When enabled, you'll see ads that are more relevant to you. Otherwise, you will still receive ads, but "
              "they will no longer be tailored toward you.");
    EXPECT_TRUE(section.InitialValue);
    EXPECT_TRUE(section.ShowToggle);
    EXPECT_EQ(consent.PrivacyPolicies(),
              (std::vector<std::string>{"https://example.org/partner-a", "https://example.org/partner-b",
                                        "https://example.org/privacy"}));
    EXPECT_TRUE(PrivacyManager::IsGDPRConsent());
}

// Steps by hand instead of using Launch, which would run through all the frames at once. Frame 1
// opens the terms, frame 2 closes them and opens the consent dialog, and frame 3 closes that one
// and loads the scene.
TEST_F(PrivacyManagerTest, TheSceneIsLoadedOnlyAfterTheLastDialogClosed) {
    Dialogs().SetInRulesArea(true);
    Make("PrivacyManager")->AddComponent<PrivacyManager>();
    Step();
    EXPECT_EQ(Dialogs().ShownDialogs().size(), 1u);
    EXPECT_EQ(nextSceneLoads, 0);
    Step();
    EXPECT_EQ(Dialogs().ShownDialogs().size(), 2u);
    EXPECT_EQ(nextSceneLoads, 0);
    Step();
    EXPECT_EQ(nextSceneLoads, 1);
}

// Clearing the hook set in SetUp selects the fallback, a real scene load, which is waited for
// because it takes effect later.
TEST_F(PrivacyManagerTest, WithoutAGameHookTheStepLoadsBuildSceneOneDirectly) {
    PrivacyManager::SetNextSceneLoader(nullptr);
    Launch(false);
    ASSERT_TRUE(runtime->RunUntil([] { return SceneManager::GetActiveScene().BuildIndex() == 1; }, 5.f));
}

TEST_F(PrivacyManagerTest, ASecondManagerDestroysItselfAndTheFirstSurvivesSceneLoads) {
    auto* first = Make("First")->AddComponent<PrivacyManager>();
    // A Ref turns false when its object is destroyed, so it can be tested afterwards, which a raw
    // pointer could not.
    Ref<SceneObject> second = Make("Second");
    second->AddComponent<PrivacyManager>();
    Frames(4);
    EXPECT_FALSE(second);
    EXPECT_EQ(PrivacyManager::Instance(), first);
    EXPECT_EQ(first->GetSceneObject()->GetScene(), SceneManager::DontDestroyOnLoadScene());
    // The area was not set, so one complete flow shows just the terms dialog. A second flow would
    // add another.
    EXPECT_EQ(Dialogs().ShownDialogs().size(), 1u) << "the flow runs once";
}

struct ButtonCase {
    const char* name;
    bool inArea;
    bool withManager;
    bool shown;
};

class ConsentButtonTable : public PrivacyManagerTest, public ::testing::WithParamInterface<ButtonCase> {};

// Launch leaves dialogs and scene loads behind, so the checks compare with counts taken before the
// click. In the area there are 2 dialogs already and the click makes it 3, while the loads go from
// 1 to 2.
TEST_P(ConsentButtonTable, TheButtonShowsOnlyInTheAreaWithAManagerAndReopensTheConsentDialog) {
    const auto& c = GetParam();
    if (c.withManager) Launch(c.inArea);
    // Repeated for the row without a manager, where Launch did not run and the area would be
    // unset.
    Dialogs().SetInRulesArea(c.inArea);
    size_t before = Dialogs().ShownDialogs().size();
    int loadsBefore = nextSceneLoads;

    auto* wrapper = Make("Wrapper");
    auto* button = UI::CreateButton("ConsentButton", wrapper);
    // Inactive while the component is added, so that buttonWrapper is assigned before it wakes.
    button->GetSceneObject()->SetActive(false);
    button->GetSceneObject()->AddComponent<GDPRConsentFormButton>()->buttonWrapper = wrapper;
    button->GetSceneObject()->SetActive(true);
    EXPECT_EQ(wrapper->ActiveSelf(), c.shown);
    if (!c.shown) return;

    button->Click();
    ASSERT_EQ(Dialogs().ShownDialogs().size(), before + 1);
    EXPECT_EQ(Dialogs().ShownDialogs().back().Kind(), ConsentDialogKind::Sectioned);
    Step();
    EXPECT_EQ(nextSceneLoads, loadsBefore + 1) << "closing it goes on to scene 1 again";
}

INSTANTIATE_TEST_SUITE_P(Monetization, ConsentButtonTable,
                         ::testing::Values(ButtonCase{"InTheArea", true, true, true},
                                           ButtonCase{"OutsideTheArea", false, true, false},
                                           ButtonCase{"WithoutAPrivacyManager", true, false, false}),
                         TestSupport::CaseName());

} // namespace
