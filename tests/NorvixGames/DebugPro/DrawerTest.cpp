#include <gtest/gtest.h>

#include "TestSupport/CaseName.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "NorvixGames/DebugPro/Drawer.h"
#include "NorvixGames/DebugPro/ShapePointCreator.h"
#include "engine/math/Quaternion.h"

using namespace Engine;
using namespace NorvixGames::DebugPro;

namespace {

using TestSupport::PrintTo;

struct Segment {
    Vector3 start, end;
};

struct RecordingDrawer : Drawer {
    void DrawLine(const Vector3& start, const Vector3& end) override { lines.push_back({start, end}); }
    std::vector<Segment> lines;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A closed run of segments [first, last]: each joins the next and the last joins the first.
struct Loop {
    size_t first, last;
};

struct ShapeCase {
    std::string name;
    std::function<void(Drawer&)> draw;
    size_t segments;
    std::vector<Loop> loops;
};

const Vector3 C{1, 2, 3};

std::vector<ShapeCase> Shapes() {
    return {
        {"PolyLineOpen", [](Drawer& d) { Vector3 p[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}; d.DrawPolyLine(p, false); }, 2, {}},
        {"PolyLineLoop", [](Drawer& d) { Vector3 p[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}; d.DrawPolyLine(p, true); }, 3, {{0, 2}}},
        {"PolyLineSinglePointLoop", [](Drawer& d) { Vector3 p[] = {C}; d.DrawPolyLine(p, true); }, 1, {{0, 0}}},
        {"PolyLineEmpty", [](Drawer& d) { d.DrawPolyLine(std::vector<Vector3>{}, true); }, 0, {}},
        {"Circle", [](Drawer& d) { d.DrawCircle(C, Vector3::Up(), 2, 12); }, 12, {{0, 11}}},
        {"Arc", [](Drawer& d) { d.DrawArc(C, Vector3::Forward(), Vector3::Up(), 1, 90); }, 31, {}},
        {"CakeSlice", [](Drawer& d) { d.DrawCakeSlice(C, Vector3::Forward(), Vector3::Up(), 1, 90); }, 33, {}},
        {"Sphere", [](Drawer& d) { d.DrawSphere(C, 1); }, 96, {{0, 31}, {32, 63}, {64, 95}}},
        {"Hemisphere", [](Drawer& d) { d.DrawHemisphere(C, Vector3::Up(), 1); }, 94, {{0, 31}}},
        {"Capsule", [](Drawer& d) { d.DrawCapsule(C, Vector3::Up(), 2, 0.5f); }, 192, {{0, 31}, {94, 125}}},
        {"Cylinder", [](Drawer& d) { d.DrawCylinder(C, Vector3::Up(), 2, 0.5f); }, 68, {{0, 31}, {32, 63}}},
        {"Rectangle", [](Drawer& d) { d.DrawRectangle(C, Vector3::Forward(), Vector3::Up(), {1, 2}); }, 4, {{0, 3}}},
        {"Cube", [](Drawer& d) { d.DrawCube(C, Vector3::Forward(), Vector3::Up(), {1, 2, 3}); }, 12, {{0, 3}, {4, 7}}},
        {"Arrow", [](Drawer& d) { d.DrawArrow(C, Vector3::Forward(), Vector3::Up(), 1, 0.2f); }, 3, {}},
        {"Frustum", [](Drawer& d) { d.DrawFrustum(C, Vector3::Forward(), Vector3::Up(), 5, 60, 40); }, 8, {{0, 3}}},
    };
}

class DrawerShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DrawerShapeTest, SegmentCountAndClosedLoops) {
    RecordingDrawer drawer;
    GetParam().draw(drawer);
    ASSERT_EQ(drawer.lines.size(), GetParam().segments);
    for (const auto& loop : GetParam().loops) {
        for (size_t i = loop.first; i < loop.last; ++i) ExpectNear(drawer.lines[i].end, drawer.lines[i + 1].start);
        ExpectNear(drawer.lines[loop.last].end, drawer.lines[loop.first].start);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DrawerShapeTest, ::testing::ValuesIn(Shapes()),
                         TestSupport::CaseName());

TEST(ShapePointCreatorTest, FourPointCircleAboutUpIsASquareStartingOnTheLeft) {
    auto points = ShapePointCreator::GetCirclePoints(C, Vector3::Up(), 2, 4);
    ASSERT_EQ(points.size(), 4u);
    Vector3 left = Quaternion::LookRotation(Vector3::Up()) * Vector3::Left();
    ExpectNear(points[0], C + 2.f * left);
    ExpectNear(points[0], C + Vector3(-2, 0, 0));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i].y, C.y, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(points[i], C), 2.f, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(points[i], points[(i + 1) % 4]), 2.f * std::sqrt(2.f), 1e-4f);
    }
    ExpectNear(points[2], C + Vector3(2, 0, 0));
}

TEST(ShapePointCreatorTest, ArcEndsLieHalfTheAngleEitherSideOfDirection) {
    Vector3 direction = Vector3(1, 0, 1).Normalized();
    auto points = ShapePointCreator::GetArcPoints(C, direction, Vector3::Up(), 3, 90, 32);
    ASSERT_EQ(points.size(), 32u);
    EXPECT_NEAR(Vector3::SignedAngle(direction, points.front() - C, Vector3::Up()), -45.f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(direction, points.back() - C, Vector3::Up()), 45.f, 1e-3f);
    for (auto& p : points) {
        EXPECT_NEAR(p.y, C.y, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(p, C), 3.f, 1e-4f);
    }
}

TEST(ShapePointCreatorTest, RectangleCornersRunFrontLeftToBackLeft) {
    auto corners = ShapePointCreator::GetRectanglePoints(C, Vector3::Forward(), Vector3::Up(), 2, 4);
    ASSERT_EQ(corners.size(), 4u);
    ExpectNear(corners[0], C + Vector3(-1, 0, 2));
    ExpectNear(corners[1], C + Vector3(1, 0, 2));
    ExpectNear(corners[2], C + Vector3(1, 0, -2));
    ExpectNear(corners[3], C + Vector3(-1, 0, -2));
}

TEST(DrawerGeometryTest, CakeSliceJoinsTheCentreToBothArcEnds) {
    RecordingDrawer drawer;
    drawer.DrawCakeSlice(C, Vector3::Forward(), Vector3::Up(), 1, 90);
    auto arc = ShapePointCreator::GetArcPoints(C, Vector3::Forward(), Vector3::Up(), 1, 90, 32);
    ExpectNear(drawer.lines[31].start, C);
    ExpectNear(drawer.lines[31].end, arc.front());
    ExpectNear(drawer.lines[32].start, C);
    ExpectNear(drawer.lines[32].end, arc.back());
}

TEST(DrawerGeometryTest, CapsuleAndCylinderSidesRunAlongTheAxis) {
    RecordingDrawer capsule;
    capsule.DrawCapsule(C, Vector3::Up(), 2, 0.5f);
    for (size_t i = 188; i < 192; ++i) {
        ExpectNear(capsule.lines[i].end - capsule.lines[i].start, Vector3(0, -2, 0));
        EXPECT_NEAR(capsule.lines[i].start.y, C.y + 1.f, 1e-5f);
    }
    // The upper hemisphere's circle sits at the top end, the lower one's at the bottom end.
    EXPECT_NEAR(capsule.lines[0].start.y, C.y + 1.f, 1e-5f);
    EXPECT_NEAR(capsule.lines[94].start.y, C.y - 1.f, 1e-5f);

    RecordingDrawer cylinder;
    cylinder.DrawCylinder(C, Vector3(0, 4, 0), 2, 0.5f);
    for (size_t i = 64; i < 68; ++i) ExpectNear(cylinder.lines[i].end - cylinder.lines[i].start, Vector3(0, -2, 0));
}

TEST(DrawerGeometryTest, CubeFacesLieAboveAndBelowAlongTheUpAxis) {
    RecordingDrawer drawer;
    drawer.DrawCube(C, Vector3::Forward(), Vector3::Up(), {2, 4, 6});
    ExpectNear(drawer.lines[0].start, C + Vector3(-1, 2, 3));
    ExpectNear(drawer.lines[4].start, C + Vector3(-1, -2, 3));
    for (size_t i = 8; i < 12; ++i) ExpectNear(drawer.lines[i].end - drawer.lines[i].start, Vector3(0, -4, 0));
}

TEST(DrawerGeometryTest, ArrowBarbsPointBackThirtyDegreesEitherSide) {
    RecordingDrawer drawer;
    drawer.DrawArrow(C, Vector3::Forward(), Vector3::Up(), 2, 0.5f);
    Vector3 tip = C + Vector3(0, 0, 2);
    ExpectNear(drawer.lines[0].end, tip);
    for (size_t i = 1; i < 3; ++i) {
        ExpectNear(drawer.lines[i].start, tip);
        Vector3 barb = drawer.lines[i].end - tip;
        EXPECT_NEAR(barb.Magnitude(), 0.5f, 1e-5f);
        EXPECT_NEAR(Vector3::Angle(barb, Vector3::Back()), 30.f, 1e-3f);
        EXPECT_NEAR(barb.y, 0.f, 1e-5f);
    }
    EXPECT_NEAR(drawer.lines[1].end.x, -drawer.lines[2].end.x + 2 * C.x, 1e-5f);
}

TEST(DrawerGeometryTest, FrustumCornersSpanTheViewAngles) {
    RecordingDrawer drawer;
    drawer.DrawFrustum(C, Vector3::Forward(), Vector3::Up(), 2, 90, 90);
    ExpectNear(drawer.lines[0].start, C + Vector3(-2, 2, 2));
    ExpectNear(drawer.lines[1].start, C + Vector3(2, 2, 2));
    ExpectNear(drawer.lines[2].start, C + Vector3(2, -2, 2));
    ExpectNear(drawer.lines[3].start, C + Vector3(-2, -2, 2));
    for (size_t i = 4; i < 8; ++i) {
        ExpectNear(drawer.lines[i].start, C);
        ExpectNear(drawer.lines[i].end, drawer.lines[i - 4].start);
    }
}

} // namespace
