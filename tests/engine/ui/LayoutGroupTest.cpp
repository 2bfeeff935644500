/*
 * Puts children in row, column and grid groups and compares the rectangles they end up with
 * against sums worked out by hand. The children hang under one box, and Box turns their world
 * corners into positions measured from where the box's top-left corner first was. Some tests force
 * the layout at once through Layout, while the fitted list waits for an ordinary Step. Children or
 * settings have to be in place before either of these runs.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <array>

#include "TestSupport/UITest.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace {

using namespace Engine;

// Groups on a 340 x 200 rectangle whose top-left corner is at (100, 500) on the screen.
class LayoutGroupTest : public TestSupport::UITest {
public:
    // Runs while the fixture is being constructed, before any SetUp, so Root() must already work
    // by then.
    RectTransform* box = Place(UI::CreateUIObject("Box", Root()), {270.f, 400.f}, {340.f, 200.f});

    RectTransform* Child(const std::string& name, Vector2 size = {40.f, 30.f}) {
        auto* rect = UI::CreateUIObject(name, box->GetSceneObject());
        rect->SetSizeDelta(size);
        return rect;
    }
    // Top-left corner relative to the box's top-left corner, y growing down, and the size.
    static Rect Box(const RectTransform* rect) {
        std::array<Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        // The corners come as bottom-left, top-left, top-right, bottom-right. Screen y grows
        // upwards, so it is taken from 500 to give a distance down from the top edge.
        return {corners[1].x - 100.f, 500.f - corners[1].y, corners[2].x - corners[1].x, corners[1].y - corners[0].y};
    }
    void Layout() { LayoutRebuilder::ForceRebuildLayoutImmediate(box); }
};

TEST_F(LayoutGroupTest, ARowSharesTheSpaceItControlsAndFillsTheHeight) {
    auto* group = box->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    // In the order left, right, top, bottom. The width left for children is 340 - 20 padding - 20
    // spacing = 300, or 100 each, and the height is 200 - 5 - 15 = 180.
    group->SetPadding({10.f, 10.f, 5.f, 15.f});
    group->SetSpacing(10.f);
    auto* a = Child("A");
    auto* b = Child("B");
    auto* c = Child("C");
    Layout();
    EXPECT_EQ(Box(a), Rect(10.f, 5.f, 100.f, 180.f));
    EXPECT_EQ(Box(b), Rect(120.f, 5.f, 100.f, 180.f));
    EXPECT_EQ(Box(c), Rect(230.f, 5.f, 100.f, 180.f));

    // A preferred width is kept before the rest is shared.
    auto* element = b->GetSceneObject()->AddComponent<LayoutElement>();
    // B takes its 130 first. The remaining 170 is split three ways, 56.67 each, and B gets its
    // part too: 130 + 56.67 = 186.67.
    element->SetPreferredWidth(130.f);
    Layout();
    EXPECT_FLOAT_EQ(Box(a).width, 56.666668f);
    EXPECT_FLOAT_EQ(Box(b).width, 186.66667f);
    EXPECT_FLOAT_EQ(Box(c).x, 330.f - 56.666668f);
}

TEST_F(LayoutGroupTest, UncontrolledChildrenKeepTheirSizesAndFollowTheAlignment) {
    auto* group = box->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    // With control and expansion off in both directions, the group only positions the children and
    // leaves their sizes alone.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10.f);
    auto* a = Child("A", {40.f, 30.f});
    auto* b = Child("B", {60.f, 50.f});
    struct Case {
        TextAnchor alignment;
        Rect a, b;
    };
    // The column is 30 + 10 + 50 = 90 high, so centring leaves (200 - 90) / 2 = 55 above it and B
    // starts at 55 + 40 = 95. Sideways each child is aligned by its own width: (340 - 40) / 2 =
    // 150 for A and (340 - 60) / 2 = 140 for B.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0.f, 0.f, 40.f, 30.f}, {0.f, 40.f, 60.f, 50.f}},
        {TextAnchor::MiddleCenter, {150.f, 55.f, 40.f, 30.f}, {140.f, 95.f, 60.f, 50.f}},
        {TextAnchor::LowerRight, {300.f, 110.f, 40.f, 30.f}, {280.f, 150.f, 60.f, 50.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        group->SetChildAlignment(c.alignment);
        Layout();
        EXPECT_EQ(Box(a), c.a);
        EXPECT_EQ(Box(b), c.b);
    }
}

TEST_F(LayoutGroupTest, AFittedListGrowsWithRowsAddedAtRunTimeAndSkipsHiddenOnes) {
    auto* group = box->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    // The rows keep their own 30 units of height, which makes the preferred height of the list a
    // plain sum.
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetPadding({0.f, 0.f, 8.f, 8.f});
    group->SetSpacing(4.f);
    box->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) Child("Row " + std::to_string(i));
    Step();
    EXPECT_FLOAT_EQ(box->GetRect().height, 8.f + 3 * 30.f + 2 * 4.f + 8.f);

    auto* hidden = Child("Hidden");
    hidden->GetSceneObject()->SetActive(false);
    auto* ignored = Child("Ignored");
    ignored->GetSceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    auto* last = Child("Last");
    Step();
    // Only "Last" adds to the height. The inactive row and the ignored one take neither a row nor
    // a gap: 8 + 120 + 12 + 8 = 148.
    EXPECT_FLOAT_EQ(box->GetRect().height, 8.f + 4 * 30.f + 3 * 4.f + 8.f);
    // The box grew about its centre: rows are placed from its new top edge.
    EXPECT_FLOAT_EQ(Box(last).y - Box(box).y, 8.f + 3 * 34.f);
    // The width is still controlled by the group, so a row made 40 wide is stretched to the whole
    // box.
    EXPECT_FLOAT_EQ(Box(last).width, 340.f);
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfCellsThatFitTheWidth) {
    auto* grid = box->GetSceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100.f, 50.f});
    grid->SetSpacing({10.f, 5.f});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child("Cell " + std::to_string(i)));
    Layout();
    // Three columns need 3 * 100 + 2 * 10 = 320 and fit into 340, while a fourth would need 430.
    // The fourth cell therefore starts the second row, at 50 + 5 = 55.
    EXPECT_EQ(Box(cells[2]), Rect(220.f, 0.f, 100.f, 50.f));
    EXPECT_EQ(Box(cells[3]), Rect(0.f, 55.f, 100.f, 50.f));
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 105.f);

    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    Layout();
    // Two columns are 210 wide, so centring starts them at (340 - 210) / 2 = 65. The lone cell of
    // the third row stays in the first column, since the block is centred as a whole.
    EXPECT_EQ(Box(cells[4]), Rect(65.f, 110.f, 100.f, 50.f));
    EXPECT_FLOAT_EQ(grid->PreferredSize(0), 210.f);
}

} // namespace
