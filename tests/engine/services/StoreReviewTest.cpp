/*
 * Runs the two steps of the review flow, request and then launch, against a store whose next
 * errors the test chooses. The info granted by the request is carried into the launch, and both
 * answers must come one frame after their call. ShownCount tells whether the dialog really
 * appeared.
 */
#include <gtest/gtest.h>

#include <optional>

#include "TestSupport/RuntimeTest.h"
#include "engine/services/StoreReview.h"

namespace {

using namespace Engine;

class StoreReviewTest : public TestSupport::RuntimeTest {};

TEST_F(StoreReviewTest, TheFlowEndsInALaterFrameWithTheSteeredErrorOrTheDialog) {
    struct Case {
        const char* name;
        StoreReviewError requestError, launchError;
        bool launchWithoutRequest;
        StoreReviewError expected;
        int shown;
    };
    // The second row steers only the request, yet its launch ends in InvalidRequest, because the
    // info it passes on was never granted. In the third row the info is good and the launch's own
    // error comes through.
    const Case cases[] = {
        {"granted", StoreReviewError::NoError, StoreReviewError::NoError, false, StoreReviewError::NoError, 1},
        {"request fails", StoreReviewError::NetworkError, StoreReviewError::NoError, false,
         StoreReviewError::InvalidRequest, 0},
        {"launch fails", StoreReviewError::NoError, StoreReviewError::QuotaExceeded, false,
         StoreReviewError::QuotaExceeded, 0},
        {"launch without a request", StoreReviewError::NoError, StoreReviewError::NoError, true,
         StoreReviewError::InvalidRequest, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& store = StoreReview::Get();
        // The count runs on from case to case, so each row compares the difference and not the
        // total.
        const int shownBefore = store.ShownCount();
        // Both are set for each row, NoError included, so no steering is left over from the row
        // before.
        store.FailNextRequest(c.requestError);
        store.FailNextLaunch(c.launchError);
        std::optional<StoreReviewError> requested;
        StoreReviewInfo info;
        store.RequestReviewFlow([&](StoreReviewError error, StoreReviewInfo granted) {
            requested = error;
            info = granted;
        });
        EXPECT_FALSE(requested) << "never inside the call";
        Step();
        ASSERT_TRUE(requested);
        EXPECT_EQ(*requested, c.requestError);
        // A failed request hands out no info, so launching with it is an invalid request.
        std::optional<StoreReviewError> launched;
        store.LaunchReviewFlow(c.launchWithoutRequest ? StoreReviewInfo{} : info,
                               [&](StoreReviewError error) { launched = error; });
        EXPECT_FALSE(launched);
        Step();
        ASSERT_TRUE(launched);
        EXPECT_EQ(*launched, c.expected) << ToString(*launched);
        EXPECT_EQ(store.ShownCount() - shownBefore, c.shown);
    }
}

} // namespace
