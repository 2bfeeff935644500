/*
 * Exercises the review flow from the public entry point down to the engine's StoreReview service,
 * whose counters of requests, launches and shown dialogs tell the tests what happened. The base
 * fixture initialises ReviewManager and steps one frame; a test then opens a dialog and lets more
 * frames pass before it reads a result. The in-game fixture swaps in its own overlay scene, which
 * gives the tests direct pointers to the dialog and its two buttons.
 */
#include <gtest/gtest.h>

#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/StoreReview.h"
#include "engine/ui/UI.h"
#include "../VixGUI/VixGUITestSupport.h"

using namespace Engine;
using namespace NorvixGames::ReviewSystem;
using NorvixGames::VixGUI::ViewportManager;

namespace {

using TestSupport::PrintTo;

class ReviewManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        ReviewManager::Initialize();
        Step();
    }
    // Work begun by a call is spread over frames, so results are read only after these three
    // steps.
    static void Settle() {
        for (int i = 0; i < 3; ++i) Runtime::Current().Step();
    }
};

TEST_F(ReviewManagerTest, TheNativeDialogAsksTheStoreOnEveryCall) {
    ReviewSettings::Instance()->DefaultDialogType = ReviewDialogType::NativeDialog;
    ReviewManager::OpenReviewDialog();
    ReviewManager::OpenReviewDialog();
    Settle();
    EXPECT_EQ(StoreReview::Get().RequestCount(), 2);
    EXPECT_EQ(StoreReview::Get().ShownCount(), 2);
    EXPECT_NE(SceneObject::Find(ReviewManager::OBJECT_NAME), nullptr);
}

struct ReviewErrorCase {
    const char* name;
    bool failRequest;
    StoreReviewError error;
    const char* line;
};

class ReviewErrorTest : public ReviewManagerTest, public ::testing::WithParamInterface<ReviewErrorCase> {};

TEST_P(ReviewErrorTest, IsLoggedByNameAndReportedAsFail) {
    // One failure is armed and the dialog opened twice: the first call must report Fail, the
    // second Success. A failed request stops before the launch, hence a launch count of 0, while a
    // failed launch has already counted 1.
    const auto& c = GetParam();
    auto& store = StoreReview::Get();
    if (c.failRequest) store.FailNextRequest(c.error);
    else store.FailNextLaunch(c.error);
    // Capturing starts before the dialog opens, or the error line would be missed.
    Log::Capture log;
    std::vector<NativeReviewResult> results;
    auto* manager = SceneObject::Find(ReviewManager::OBJECT_NAME)->GetComponent<NativeReviewManager>();
    manager->OpenNativeReviewDialog([&](NativeReviewResult r) { results.push_back(r); });
    Settle();
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.line));
    EXPECT_EQ(results, std::vector<NativeReviewResult>{NativeReviewResult::Fail});
    EXPECT_EQ(store.LaunchCount(), c.failRequest ? 0 : 1);

    manager->OpenNativeReviewDialog([&](NativeReviewResult r) { results.push_back(r); });
    Settle();
    EXPECT_EQ(results.back(), NativeReviewResult::Success);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReviewErrorTest,
    ::testing::Values(ReviewErrorCase{"Request", true, StoreReviewError::NetworkError,
                                      "Native Review Request Error: NetworkError"},
                      ReviewErrorCase{"Launch", false, StoreReviewError::QuotaExceeded,
                                      "Native Review Launch Error: QuotaExceeded"}),
    TestSupport::CaseName());

TEST_F(ReviewManagerTest, EnabledUntilStoredOtherwiseAndTheStoreLinkNamesTheApplication) {
    EXPECT_TRUE(ReviewManager::IsEnabled());
    ReviewManager::SetIsEnabled(false);
    EXPECT_FALSE(ReviewManager::IsEnabled());
    ReviewManager::OpenStoreURL();
    EXPECT_EQ(Application::LastOpenedURL(), "market://details?id=" + Application::Identifier());
}

class InGameReviewTest : public ReviewManagerTest {
protected:
    SceneRegistry::Builder original;
    ReviewDialog* dialog = nullptr;
    Button* now = nullptr;
    Button* later = nullptr;

    void SetUp() override {
        ReviewManagerTest::SetUp();
        // The registered builder is copied before it is replaced, because TearDown has to put it
        // back. The replacement captures this fixture, so leaving it registered would give later
        // tests a dangling pointer.
        original = *SceneRegistry::BuilderOf(ViewportManager::UI_SCENE_NAME);
        // The three pointers stay null until this builder runs, so a test may use them only once
        // the scene has been built.
        SceneRegistry::Register(ViewportManager::UI_SCENE_NAME, -1, [this] {
            auto* object = UI::CreateCanvas("ReviewDialog")->GetSceneObject();
            dialog = object->AddComponent<ReviewDialog>();
            dialog->show = NorvixGames::VixGUI::Testing::MakeAnimator(object, "Show", 0.f);
            dialog->hide = NorvixGames::VixGUI::Testing::MakeAnimator(object, "Hide", 0.f);
            now = Make("Now", object)->AddComponent<Button>();
            now->GetSceneObject()->AddComponent<ReviewNowButton>();
            later = Make("Later", object)->AddComponent<Button>();
            later->GetSceneObject()->AddComponent<ReviewLaterButton>();
        });
        // Registration comes first so that the overlay scene is built by the lambda above.
        ViewportManager::InitializeOnLoad();
        Settle();
        // This setting decides whether OpenReviewDialog shows the overlay or goes straight to the
        // store.
        ReviewSettings::Instance()->DefaultDialogType = ReviewDialogType::InGameDialog;
    }
    void TearDown() override { SceneRegistry::Register(ViewportManager::UI_SCENE_NAME, -1, original); }
};

TEST_F(InGameReviewTest, ReviewNowStartsTheNativeFlowAndClosesTheOverlayInOneClick) {
    ReviewManager::OpenReviewDialog();
    Settle();
    ASSERT_TRUE(dialog->IsLoaded());
    EXPECT_EQ(dialog->GetCanvas()->SortingOrder(), ReviewManager::DIALOG_SORTING_ORDER);
    now->Click();
    Settle();
    EXPECT_FALSE(dialog->IsLoaded());
    // The one request comes from the click, as opening the overlay alone asks the store nothing;
    // the next test shows that with a count of 0.
    EXPECT_EQ(StoreReview::Get().RequestCount(), 1);
}

TEST_F(InGameReviewTest, LaterOnlyClosesTheOverlay) {
    ReviewManager::OpenReviewDialog();
    Settle();
    later->Click();
    Settle();
    EXPECT_FALSE(dialog->IsLoaded());
    EXPECT_EQ(StoreReview::Get().RequestCount(), 0);
}

} // namespace
