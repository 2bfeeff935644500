/*
 * Checks Rect's containment, overlap, edge setters and normalized coordinates against values
 * worked out by hand. The cases lean on borders and on negative sizes, where a changed comparison
 * or a lost clamp would show first.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestHelpers.h"

namespace Engine {
namespace {

using MathTest::Near;

TEST(RectTest, ContainsIncludesMinEdgesOnly) {
    const Rect r(0.f, 0.f, 10.f, 5.f);
    struct Case { Vector2 p; bool inside; };
    // Min edges belong to the rectangle and max edges do not, so two rectangles side by side never
    // both claim a point on their shared border.
    const Case cases[] = {{{0.f, 0.f}, true},    {{9.99f, 4.99f}, true}, {{10.f, 0.f}, false}, {{0.f, 5.f}, false},
                          {{-0.01f, 1.f}, false}, {{5.f, -0.01f}, false}, {{5.f, 2.5f}, true}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;

    const Rect inverted(10.f, 5.f, -10.f, -5.f);
    // The negative size spans x 0 to 10 and y 0 to 5, and (5, 2) counts as inside only when the
    // flag allows inversion.
    EXPECT_FALSE(inverted.Contains({5.f, 2.f}));
    EXPECT_TRUE(inverted.Contains({5.f, 2.f}, true));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect r(0.f, 0.f, 10.f, 10.f);
    EXPECT_TRUE(r.Overlaps(Rect(5.f, 5.f, 10.f, 10.f)));
    EXPECT_TRUE(r.Overlaps(Rect(2.f, 2.f, 1.f, 1.f)));
    EXPECT_FALSE(r.Overlaps(Rect(10.f, 0.f, 5.f, 5.f)));
    EXPECT_FALSE(r.Overlaps(Rect(0.f, -5.f, 5.f, 5.f)));
    EXPECT_FALSE(r.Overlaps(Rect(20.f, 20.f, 1.f, 1.f)));
    EXPECT_FALSE(r.Overlaps(Rect(15.f, 15.f, -10.f, -10.f)));
    EXPECT_TRUE(r.Overlaps(Rect(15.f, 15.f, -10.f, -10.f), true));
}

TEST(RectTest, EdgeSettersKeepTheOppositeEdge) {
    Rect r = Rect::MinMaxRect(1.f, 2.f, 5.f, 8.f);
    EXPECT_EQ(r, Rect(1.f, 2.f, 4.f, 6.f));
    r.SetXMin(3.f);
    EXPECT_EQ(r.XMax(), 5.f);
    EXPECT_EQ(r.width, 2.f);
    r.SetYMax(10.f);
    EXPECT_EQ(r.YMin(), 2.f);
    EXPECT_EQ(r.height, 8.f);
    // Here r spans x 3 to 5 and y 2 to 10, so centring its 2 by 8 size on the origin puts the min
    // corner at (-1, -4).
    r.SetCenter({0.f, 0.f});
    EXPECT_EQ(r, Rect(-1.f, -4.f, 2.f, 8.f));
    r.SetMin({-2.f, -5.f});
    EXPECT_EQ(r.Max(), Vector2(1.f, 4.f));
    EXPECT_EQ(r.Size(), Vector2(3.f, 9.f));
}

TEST(RectTest, NormalizedPointsRoundTripAndClamp) {
    const Rect r(10.f, 20.f, 100.f, 50.f);
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, {0.25f, 0.5f}), Vector2(35.f, 45.f)));
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, {35.f, 45.f}), Vector2(0.25f, 0.5f)));
    // The inputs clamp to (1, 0) first, which gives 10 + 100 and 20 + 0.
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, {2.f, -1.f}), Vector2(110.f, 20.f)));
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, {0.f, 100.f}), Vector2(0.f, 1.f)));
}

}  // namespace
}  // namespace Engine
