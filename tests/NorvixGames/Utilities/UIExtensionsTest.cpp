/*
 * Checks two layout helpers: the scroll position that brings an item towards the middle of a
 * scroll view, and a pivot change that leaves the rectangle where it was. The fixture builds a
 * view with larger content, and items are placed by local position inside that content. Expected
 * values follow from the sizes set here, so changing them means working out the tables again.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "NorvixGames/Utilities/UIExtensions.h"
#include "NorvixGames/Utilities/UIRectExtensions.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UI.h"

using namespace Engine;
using NorvixGames::Utilities::UIExtensions;
using NorvixGames::Utilities::UIRectExtensions;

namespace {

// A 200 x 100 scroll view whose 600 x 300 content hangs from the view's upper-left corner.
class UIExtensionsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto* canvas = UI::CreateCanvas("Canvas", Canvas::Mode::WorldSpace);
        view = UI::CreateUIObject("Scroll View", canvas->GetSceneObject());
        view->SetSizeDelta({200, 100});
        content = UI::CreateUIObject("Content", view->GetSceneObject());
        // With anchors and pivot in the upper-left corner, local x runs from 0 to 600 across the
        // content and local y from 0 down to -300.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({600, 300});
        scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
    }

    RectTransform* Item(Vector2 localPosition) {
        auto* item = UI::CreateUIObject("Item", content->GetSceneObject());
        item->SetLocalPosition(Vector3(localPosition));
        return item;
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(UIExtensionsTest, ScrollPositionBringsTheItemTowardsTheMiddleClampedToTheEnds) {
    struct Case {
        Vector2 item;
        Vector2 expected;
    };
    // x = (q.x - 100) / 400; y = (q.y + 300 - 50) / 200.
    const Case cases[] = {
        {{300, -150}, {0.5f, 0.5f}},
        {{200, -100}, {0.25f, 0.75f}},
        {{50, -290}, {0, 0}},
        {{590, -10}, {1, 1}},
    };
    // The first item gives (300 - 100) / 400 = 0.5 and (-150 + 250) / 200 = 0.5. The third gives
    // -50 / 400 and -40 / 200, both raised to 0, and the last gives 490 / 400 and 240 / 200, both
    // lowered to 1.
    for (const auto& c : cases) {
        Vector2 pos = UIExtensions::CalculateNormalizedScrollPos(scroll, Item(c.item));
        EXPECT_NEAR(pos.x, c.expected.x, 1e-5f) << c.item.x;
        EXPECT_NEAR(pos.y, c.expected.y, 1e-5f) << c.item.y;
    }
}

TEST_F(UIExtensionsTest, AnAxisWhereTheContentIsNoLargerThanTheViewReadsZero) {
    // A width of 200 leaves no distance to scroll, which would mean dividing by zero, and 150
    // leaves a negative one. Both must read 0 while the y axis still works: (-150 + 250) / 200 =
    // 0.5.
    for (float width : {200.f, 150.f}) {
        content->SetSizeDelta({width, 300});
        Vector2 pos = UIExtensions::CalculateNormalizedScrollPos(scroll, Item({100, -150}));
        EXPECT_EQ(pos.x, 0.f) << width;
        EXPECT_NEAR(pos.y, 0.5f, 1e-5f);
    }
}

TEST_F(UIExtensionsTest, AnItemOutsideTheContentIsAnError) {
    // A sibling of the content, under the view but not inside the content. It gets an error in the
    // log and a zero position, not an exception.
    auto* stranger = UI::CreateUIObject("Stranger", view->GetSceneObject());
    stranger->SetLocalPosition({300, -150, 0});
    Log::Capture log;
    EXPECT_EQ(UIExtensions::CalculateNormalizedScrollPos(scroll, stranger), Vector2::Zero());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Item is not child of scroll content"));

    // Clears the error expected above, so that the count below covers only the nested item.
    log.Clear();
    auto* nested = UI::CreateUIObject("Nested", Item({0, 0})->GetSceneObject());
    UIExtensions::CalculateNormalizedScrollPos(scroll, nested);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a deeper descendant is in the content";
}

TEST_F(UIExtensionsTest, SetPivotKeepsTheRectangleInPlace) {
    struct Case {
        Vector2 from, to;
        Vector3 expected;
    };
    // The local position moves by the pivot change times the size. From (0.5, 0.5) to (0, 0) that
    // is (-0.5 * 200, -0.5 * 100) = (-100, -50), and from (0, 0) to (1, 0.5) it is (200, 50). The
    // depth of 3 must be kept.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0, 0}, {-100, -50, 3}},
        {{0, 0}, {1, 0.5f}, {200, 50, 3}},
    };
    for (const auto& c : cases) {
        auto* rect = UI::CreateUIObject("Card", view->GetSceneObject());
        rect->SetSizeDelta({200, 100});
        rect->SetPivot(c.from);
        rect->SetLocalPosition({0, 0, 3});
        std::array<Vector3, 4> before{}, after{};
        rect->GetWorldCorners(before);

        UIRectExtensions::SetPivot(rect, c.to);
        EXPECT_EQ(rect->Pivot(), c.to);
        EXPECT_EQ(rect->LocalPosition(), c.expected);
        rect->GetWorldCorners(after);
        // Equal corners show that the position change cancels the pivot change; setting the pivot
        // alone would shift the rectangle.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << "corner " << i;
    }
}

} // namespace
