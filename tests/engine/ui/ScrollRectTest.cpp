/*
 * Checks how a scroll view turns the offset of its content into a position from 0 to 1 and back,
 * when it notifies listeners, and how a velocity carries the content along. The fixture builds
 * content that is larger than the view by 400 sideways and 200 vertically, so the expected numbers
 * are shares of those two lengths. A listener records the reported positions in a vector, which
 * tests read or clear between steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UI.h"

using namespace Engine;

namespace {

// A 200 x 100 view with its content hung from the view's upper-left corner.
class ScrollRectTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto* canvas = UI::CreateCanvas("Canvas", Canvas::Mode::WorldSpace);
        view = UI::CreateUIObject("Scroll View", canvas->GetSceneObject());
        view->SetSizeDelta({200, 100});
        content = UI::CreateUIObject("Content", view->GetSceneObject());
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        content->SetSizeDelta({600, 300});
        scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        // Hooked up after the content is set, so whatever the set-up itself reports is not in the
        // record.
        scroll->OnValueChanged.AddListener([this](Vector2 p) { changes.push_back(p); });
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionComesFromContentAndViewRects) {
    // Content's left edge on the view's, its top edge on the view's: left and top.
    EXPECT_EQ(scroll->NormalizedPosition(), Vector2(0, 1));

    // Of the 400 hidden sideways 100 have passed the left edge: 100 / 400 = 0.25. Of the 200
    // hidden vertically 50 have passed the top, and that axis counts from the bottom: 1 - 50 / 200
    // = 0.75.
    content->SetAnchoredPosition({-100, 50});
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.25f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.75f);
}

TEST_F(ScrollRectTest, SettingThePositionMovesTheContentAndNotifies) {
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(-200, 0));
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(-200, 200));
    EXPECT_EQ(scroll->NormalizedPosition(), Vector2(0.5f, 0));
    ASSERT_EQ(changes.size(), 2u);
    // Moving one axis reports both, so the first notice still carries the untouched vertical 1.
    EXPECT_EQ(changes[0], Vector2(0.5f, 1));
    EXPECT_EQ(changes[1], Vector2(0.5f, 0));

    // Beyond the ends it stops at them; the same position again moves nothing.
    scroll->SetNormalizedPosition({1.5f, -1.f});
    EXPECT_EQ(scroll->NormalizedPosition(), Vector2(1, 0));
    EXPECT_EQ(content->AnchoredPosition(), Vector2(-400, 200));
    changes.clear();
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollRectTest, ContentNoLargerThanTheViewReadsZeroAndDoesNotMove) {
    // Smaller, equal, empty, and wide but not tall. The wide size must stay last, since the check
    // after the loop reads the state it leaves: x at -200 of 400.
    const Vector2 sizes[] = {{150, 80}, {200, 100}, {0, 0}, {600, 100}};
    for (Vector2 size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        content->SetSizeDelta(size);
        content->SetAnchoredPosition({0, 0});
        Vector2 p = scroll->NormalizedPosition();
        // With equal sizes the hidden length is 0, and a plain offset / length would be 0 / 0.
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
        if (size.y <= 100) EXPECT_EQ(p.y, 0.f);
        if (size.x <= 200) EXPECT_EQ(p.x, 0.f);

        scroll->SetNormalizedPosition({0.5f, 0.5f});
        if (size.x <= 200) EXPECT_EQ(content->AnchoredPosition().x, 0.f);
        if (size.y <= 100) EXPECT_EQ(content->AnchoredPosition().y, 0.f);
    }
    // The wide content still scrolls sideways.
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, VelocityGlidesTheContentUntilAnEndOrAStop) {
    // Negative x carries the content left, which raises the horizontal position.
    scroll->SetVelocity({-1000, 0});
    Frames(10);
    float glided = scroll->HorizontalNormalizedPosition();
    EXPECT_GT(glided, 0.f);
    EXPECT_FALSE(changes.empty());
    EXPECT_LT(scroll->Velocity().x, 0.f);
    EXPECT_GT(scroll->Velocity().x, -1000.f);

    scroll->StopMovement();
    Frames(5);
    // Exact equality: after a stop not even a remnant of the glide may move the content.
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), glided);

    // Fast enough to cross the 400 units in about 4 ms, so the end is reached within these frames.
    // Reaching it also clears the velocity.
    scroll->SetVelocity({-100000, 0});
    Frames(5);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 1.f);
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, AnAxisThatIsOffDoesNotGlide) {
    scroll->SetHorizontal(false);
    scroll->SetVelocity({-1000, 0});
    Frames(3);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0.f);
    // The velocity is cleared too, rather than kept while the content stands still.
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
}

} // namespace
