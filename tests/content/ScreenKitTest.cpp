/*
 * Stacks rows of given heights in a panel and walks down their edges, from the panel's top to its
 * bottom, to check the layout. The padding and gap come from the current theme, so the expected
 * positions follow a change of theme. The same test body runs once for each list of heights at the
 * end.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "TestSupport/UITest.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/ui/RectTransform.h"

namespace {

using Content::ScreenKit;

// Bottom and top edges of a rectangle on the screen.
std::array<float, 2> Edges(Engine::RectTransform* rect) {
    // GetWorldCorners starts at the bottom left and goes clockwise, so corner 0 gives the bottom
    // and corner 1 the top.
    std::array<Engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    return {corners[0].y, corners[1].y};
}

class ScreenKitTest : public TestSupport::UITest, public ::testing::WithParamInterface<std::vector<float>> {};

TEST_P(ScreenKitTest, APanelFitsItsStackedRowsWithThePaddingRoundThemAndTheGapBetween) {
    const auto& spacing = Content::UITheme::Current().spacing;
    auto* panel = ScreenKit::Panel("Panel", Root(), {400.f, 999.f});
    std::vector<Engine::RectTransform*> rows;
    for (float height : GetParam()) rows.push_back(ScreenKit::Box("Row", panel->GetSceneObject(), {300.f, height}));
    ScreenKit::StackInPanel(panel, rows);

    // The panel's edges are read after the stacking, which replaces the starting height of 999.
    auto [bottom, top] = Edges(panel);
    float edge = top - spacing.padding;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto [rowBottom, rowTop] = Edges(rows[i]);
        EXPECT_FLOAT_EQ(rowTop, edge) << "row " << i;
        EXPECT_FLOAT_EQ(rowTop - rowBottom, GetParam()[i]) << "row " << i;
        edge = rowBottom - spacing.gap;
    }
    // The loop also takes off a gap after the last row, so it is added back before the lower
    // padding comes off. Rows of 64, 40 and 64 thus need a panel of 168 plus two gaps and two
    // paddings.
    EXPECT_FLOAT_EQ(edge + spacing.gap - spacing.padding, bottom);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScreenKitTest,
                         ::testing::Values(std::vector<float>{64.f}, std::vector<float>{64.f, 40.f, 64.f},
                                           std::vector<float>{120.f, 40.f, 40.f, 64.f, 64.f, 64.f}));

} // namespace
