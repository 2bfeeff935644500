/*
 * Opens the in-game review dialog over the showroom's main menu twice and closes it with a
 * different button each time, checking that Later leaves the review request count at zero and Now
 * raises it to one.
 */
#include <gtest/gtest.h>

#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "ScreensTestSupport.h"

namespace {

using NorvixGames::ReviewSystem::ReviewDialog;
using NorvixGames::ReviewSystem::ReviewManager;
using NorvixGames::VixGUI::ViewportManager;

class ReviewDialogScreenTest : public ContentTesting::ScreensTest {};

TEST_F(ReviewDialogScreenTest, TheInGameDialogOpensOverTheMenuAndItsButtonsCloseIt) {
    ReviewManager::OpenInGameReviewDialog();
    Settle();
    auto* dialog = ViewportManager::GetScreen<ReviewDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsLoadedAsOverlay());
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen");

    Click("ReviewDialog", "Panel/Buttons/Later");
    EXPECT_FALSE(dialog->IsLoaded());
    EXPECT_EQ(ReviewRequests(), 0);

    // The pointer from the first opening is read again after this second one, so the test relies
    // on the closed dialog staying alive and being reused.
    ReviewManager::OpenInGameReviewDialog();
    Settle();
    Click("ReviewDialog", "Panel/Buttons/Now");
    EXPECT_FALSE(dialog->IsLoaded());
    EXPECT_EQ(ReviewRequests(), 1);
}

} // namespace
