/*
 * Checks how anchors, pivot, anchored position and size combine into a rectangle, mostly by
 * comparing the four world corners with figures worked out by hand. The fixture sets the screen to
 * 800 x 600 and creates a canvas that covers it, so the expected corners are in screen units.
 * Further tests change the screen, a parent, the pivot or the anchors and check what moves and
 * what stays. The last ones cover copied objects and a canvas placed in the world.
 */
#include <gtest/gtest.h>

#include <array>

#include "TestSupport/RuntimeTest.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

using namespace Engine;

namespace {

using Corners = std::array<Vector3, 4>;

::testing::AssertionResult CornersNear(const Corners& actual, const Corners& expected) {
    // Corners are compared by distance with a small tolerance, because they have gone through
    // float transforms. The message names the first corner that is off.
    for (size_t i = 0; i < 4; ++i)
        if ((actual[i] - expected[i]).Magnitude() > 1e-3f)
            return ::testing::AssertionFailure() << "corner " << i << " is (" << actual[i].x << ", " << actual[i].y
                                                 << ", " << actual[i].z << "), expected (" << expected[i].x << ", "
                                                 << expected[i].y << ", " << expected[i].z << ")";
    return ::testing::AssertionSuccess();
}

Corners WorldCorners(const RectTransform* rect) {
    Corners c;
    rect->GetWorldCorners(c);
    return c;
}

class RectTransformTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        // Set before the canvas is made, since the expected corners rely on this size.
        Screen::SetResolution(800, 600);
        canvas = UI::CreateCanvas("Canvas");
    }
    RectTransform* Child(const std::string& name, SceneObject* parent = nullptr) {
        return UI::CreateUIObject(name, parent ? parent : canvas->GetSceneObject());
    }
    Canvas* canvas = nullptr;
};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Corners expected; // bottom-left, top-left, top-right, bottom-right
};

TEST_F(RectTransformTest, WorldCornersFollowAnchorsPivotAndSizeOnAScreenCanvas) {
    // The size is the distance between the anchors times the parent's size, plus sizeDelta. The
    // pivot point lands on the matching point between the anchors, moved by anchoredPosition. For
    // "stretched, pivot off centre" the size is 780 x 560 and the pivot, the upper-left corner, is
    // at (0, 600) + (5, -5), so the rectangle runs from 5 to 785 and from 35 to 595.
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
         {{{350, 275, 0}, {350, 325, 0}, {450, 325, 0}, {450, 275, 0}}}},
        {"centred, offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50},
         {{{380, 255, 0}, {380, 305, 0}, {480, 305, 0}, {480, 255, 0}}}},
        {"pivot lower-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50},
         {{{400, 300, 0}, {400, 350, 0}, {500, 350, 0}, {500, 300, 0}}}},
        {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
         {{{0, 0, 0}, {0, 600, 0}, {800, 600, 0}, {800, 0, 0}}}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40},
         {{{10, 20, 0}, {10, 580, 0}, {790, 580, 0}, {790, 20, 0}}}},
        {"stretched, pivot off centre", {0, 0}, {1, 1}, {0, 1}, {5, -5}, {-20, -40},
         {{{5, 35, 0}, {5, 595, 0}, {785, 595, 0}, {785, 35, 0}}}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
         {{{10, 20, 0}, {10, 70, 0}, {110, 70, 0}, {110, 20, 0}}}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
         {{{690, 530, 0}, {690, 580, 0}, {790, 580, 0}, {790, 530, 0}}}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80},
         {{{0, 520, 0}, {0, 600, 0}, {800, 600, 0}, {800, 520, 0}}}},
        {"left column", {0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {60, -100},
         {{{20, 50, 0}, {20, 550, 0}, {80, 550, 0}, {80, 50, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rect = Child(c.name);
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_TRUE(CornersNear(WorldCorners(rect), c.expected));
        // Setting the other properties must not disturb the anchored position that was asked for.
        EXPECT_EQ(rect->AnchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, AScreenCanvasCoversTheScreenAndFollowsItsSize) {
    auto* fill = Child("fill");
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({0, 0});
    auto* corner = Child("corner");
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({10, 10});
    corner->SetAnchoredPosition({0, 0});

    // The canvas takes on the new size during a frame, so the Step comes before the checks.
    Screen::SetResolution(1024, 768);
    Step();
    // GetRect is measured from the pivot, here the centre, so it starts at minus half the size.
    // World corners start at the screen's lower-left corner instead.
    EXPECT_EQ(canvas->GetRectTransform()->GetRect(), Rect(-512, -384, 1024, 768));
    EXPECT_TRUE(CornersNear(WorldCorners(fill), {{{0, 0, 0}, {0, 768, 0}, {1024, 768, 0}, {1024, 0, 0}}}));
    EXPECT_TRUE(CornersNear(WorldCorners(corner), {{{1014, 758, 0}, {1014, 768, 0}, {1024, 768, 0}, {1024, 758, 0}}}));
}

TEST_F(RectTransformTest, ResizingAParentKeepsTheChildrenAnchored) {
    auto* panel = Child("panel");
    panel->SetSizeDelta({200, 100});
    auto* inner = Child("inner", panel->GetSceneObject());
    inner->SetAnchorMin({0, 0});
    inner->SetAnchorMax({1, 1});
    inner->SetSizeDelta({-20, -20});
    auto* badge = Child("badge", inner->GetSceneObject());
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({10, 10});
    badge->SetAnchoredPosition({-5, -5});

    // The panel's anchors coincide, so the size given here is the whole size. There is no Step
    // before the checks: the children have to follow at once.
    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 400);
    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);

    EXPECT_EQ(panel->GetRect(), Rect(-200, -150, 400, 300));
    // Stretched over the parent with a sizeDelta of -20, so it measures 400 - 20 by 300 - 20. The
    // panel now spans 200 to 600 and 150 to 450, which puts this one 10 inside each edge.
    EXPECT_EQ(inner->GetRect(), Rect(-190, -140, 380, 280));
    EXPECT_TRUE(CornersNear(WorldCorners(inner), {{{210, 160, 0}, {210, 440, 0}, {590, 440, 0}, {590, 160, 0}}}));
    // The badge stays 5 in from the inner panel's upper-right corner.
    EXPECT_TRUE(CornersNear(WorldCorners(badge), {{{575, 425, 0}, {575, 435, 0}, {585, 435, 0}, {585, 425, 0}}}));
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(-5, -5));
}

TEST_F(RectTransformTest, PivotAndAnchorChangesKeepTheAnchoredPosition) {
    auto* rect = Child("rect");
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({10, 20});

    // The anchored position is kept, so the rectangle itself moves: its lower-left corner, not its
    // centre, is now at (400, 300) + (10, 20).
    rect->SetPivot({0, 0});
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10, 20));
    EXPECT_TRUE(CornersNear(WorldCorners(rect), {{{410, 320, 0}, {410, 420, 0}, {610, 420, 0}, {610, 320, 0}}}));

    // Moving the anchors to the parent's lower-left corner shifts the rectangle along with them.
    // Its size stays 200 x 100 because both anchors end up at the same point.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10, 20));
    EXPECT_TRUE(CornersNear(WorldCorners(rect), {{{10, 20, 0}, {10, 120, 0}, {210, 120, 0}, {210, 20, 0}}}));
}

TEST_F(RectTransformTest, OffsetsSetTheEdgesFromTheAnchors) {
    auto* rect = Child("rect");
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // An uneven pivot shows that the offsets describe the edges whatever the pivot is.
    rect->SetPivot({0.25f, 0.75f});
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});

    EXPECT_EQ(rect->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-30, -40));
    // The size delta is the upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60.
    // On the screen the edges end at 800 - 30 = 770 and 600 - 40 = 560.
    EXPECT_EQ(rect->SizeDelta(), Vector2(-40, -60));
    EXPECT_TRUE(CornersNear(WorldCorners(rect), {{{10, 20, 0}, {10, 560, 0}, {770, 560, 0}, {770, 20, 0}}}));
}

TEST_F(RectTransformTest, CopiesKeepTheirRectTransforms) {
    auto* panel = Child("panel");
    panel->SetSizeDelta({200, 100});
    auto* bar = Child("bar", panel->GetSceneObject());
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 20});
    bar->SetAnchoredPosition({0, 0});

    auto* copy = SceneObject::Instantiate(panel->GetSceneObject(), canvas->GetSceneObject());
    // The cast fails if the copied child was given a plain transform, which would lose its anchors
    // and pivot.
    auto* copiedBar = dynamic_cast<RectTransform*>(copy->Child(0)->GetTransform());
    ASSERT_NE(copiedBar, nullptr);
    // Stretched across the panel's 200 units and hanging from its top edge. With the pivot at the
    // top centre, the rectangle reaches from -100 to 100 and from -20 to 0.
    EXPECT_EQ(copiedBar->GetRect(), Rect(-100, -20, 200, 20));
    // The copy hangs under the same canvas with the same values, so it must lie exactly over the
    // original.
    EXPECT_TRUE(CornersNear(WorldCorners(copiedBar), WorldCorners(bar)));
}

TEST_F(RectTransformTest, WorldCanvasCornersGoThroughItsPose) {
    auto* world = UI::CreateCanvas("World", Canvas::Mode::WorldSpace);
    auto* rect = world->GetRectTransform();
    // This canvas is sized by hand instead of by the screen. Scaled by 0.01 it becomes 2 x 1 world
    // units around (1, 2, 3), so y runs from 1.5 to 2.5 and the turned width runs from z = 4 to z
    // = 2.
    rect->SetSizeDelta({200, 100});
    rect->SetLocalPosition({1, 2, 3});
    rect->SetLocalScale({0.01f, 0.01f, 0.01f});
    rect->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    Step();

    // Local x runs along world -z after a quarter turn about y.
    EXPECT_TRUE(CornersNear(WorldCorners(rect), {{{1, 1.5f, 4}, {1, 2.5f, 4}, {1, 2.5f, 2}, {1, 1.5f, 2}}}));
    auto* child = Child("child", world->GetSceneObject());
    // The third component is the local z, given in the canvas's own units, so the canvas's scale
    // does not change the value read back.
    child->SetAnchoredPosition3D({0, 0, -10});
    EXPECT_EQ(child->LocalPosition().z, -10.f);
    EXPECT_EQ(child->AnchoredPosition3D(), Vector3(0, 0, -10));
}

} // namespace
