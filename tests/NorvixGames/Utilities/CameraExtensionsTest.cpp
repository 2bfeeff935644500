/*
 * Checks where a marker for a point in the world or on the screen is placed when that point is off
 * screen or behind the camera. The border has the shape of a stadium: all points at a fixed
 * distance from a central segment that runs along the longer side. The helpers take the screen
 * size through the camera, so changing the resolution changes their results without a new camera.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Utilities/CameraExtensions.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace Engine;
using NorvixGames::Utilities::CameraExtensions;

namespace {

// A camera at the origin looking along +z at a screen of the size each test sets.
class CameraExtensionsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        Screen::SetResolution(1920, 1080);
        camera = Make("Camera")->AddComponent<Camera>();
    }

    // The expected x and y are rounded to two decimals, hence the looser tolerance; z is compared
    // more tightly.
    static void ExpectPoint(const Vector3& actual, const Vector3& expected, const char* label) {
        EXPECT_NEAR(actual.x, expected.x, 1e-2f) << label;
        EXPECT_NEAR(actual.y, expected.y, 1e-2f) << label;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << label;
    }

    Camera* camera = nullptr;
};

TEST_F(CameraExtensionsTest, BorderPointsLieOnTheStadiumAroundTheCentralSegment) {
    struct Case {
        const char* label;
        int width, height;
        Vector3 screenPoint;
        Vector3 expected;
    };
    // At 1920 x 1080 the segment runs from (540, 540) to (1380, 540), and a margin of 50 leaves a
    // radius of 490. The point (2380, 1540) lies 1000 right of and above the segment's end, so
    // each axis gets 490 / sqrt(2) = 346.48, giving (1726.48, 886.48). On a square screen the
    // segment shrinks to the centre and the radius is 450.
    const Case cases[] = {
        {"right of a landscape screen", 1920, 1080, {3000, 540, 10}, {1870, 540, 0}},
        {"below", 1920, 1080, {960, -200, 10}, {960, 50, 0}},
        {"up and right at 45 degrees from the segment's end", 1920, 1080, {2380, 1540, 10}, {1726.48f, 886.48f, 0}},
        // Behind: the centre point mirrors left to right and the marker goes to the lower half.
        {"behind, upper left", 1920, 1080, {600, 700, -5}, {1320, 50, 0}},
        {"behind, past the right end", 1920, 1080, {3000, 540, -5}, {50, 540, 0}},
        {"above a portrait screen", 1080, 1920, {540, 3000, 10}, {540, 1870, 0}},
        // Portrait mirrors top to bottom: the top end becomes the bottom end.
        {"behind, portrait", 1080, 1920, {300, 1500, -5}, {978.27f, 320.87f, 0}},
        {"left of a square screen", 1000, 1000, {-100, 500, 10}, {50, 500, 0}},
        {"behind on a square screen", 1000, 1000, {-100, 500, -5}, {950, 500, 0}},
    };
    for (const auto& c : cases) {
        // The table mixes orientations, so the resolution is set anew for each case.
        Screen::SetResolution(c.width, c.height);
        ExpectPoint(CameraExtensions::CalculateNearestScreenBorderPoint(camera, c.screenPoint, 50), c.expected,
                    c.label);
    }
}

TEST_F(CameraExtensionsTest, CentralSegmentFollowsTheScreenOrientation) {
    EXPECT_EQ(CameraExtensions::GetScreenShortSize(camera), 1080.f);
    EXPECT_EQ(CameraExtensions::GetScreenLongSize(camera), 1920.f);
    // Each end lies half the short side from the screen edge: 1080 / 2 = 540 and 1920 - 540 =
    // 1380.
    EXPECT_EQ(CameraExtensions::GetScreenCenterMin(camera), Vector2(540, 540));
    EXPECT_EQ(CameraExtensions::GetScreenCenterMax(camera), Vector2(1380, 540));

    Screen::SetResolution(1080, 1920);
    EXPECT_EQ(CameraExtensions::GetScreenCenterMin(camera), Vector2(540, 540));
    EXPECT_EQ(CameraExtensions::GetScreenCenterMax(camera), Vector2(540, 1380));
    // x moves onto the segment at 540, y is clamped from 2000 to 1380, and the depth of 7 is
    // dropped.
    ExpectPoint(CameraExtensions::CalculateNearestScreenCenterPoint(camera, {100, 2000, 7}), {540, 1380, 0},
                "clamped onto the vertical segment");
}

TEST_F(CameraExtensionsTest, DeadZoneBorderCountsAsOnScreen) {
    const float d = 50;
    struct Case {
        Vector3 point;
        bool out;
    };
    // A point exactly on the margin still counts as inside, and half a pixel further is out. A
    // depth of 0 counts as in front, while -0.01 is out even at the screen's centre.
    const Case cases[] = {
        {{d, d, 1}, false},          {{d - 0.5f, d, 1}, true},          {{d, d - 0.5f, 1}, true},
        {{1920 - d, 1080 - d, 1}, false}, {{1920 - d + 0.5f, 500, 1}, true}, {{500, 1080 - d + 0.5f, 1}, true},
        {{960, 540, -0.01f}, true},  {{960, 540, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CameraExtensions::IsScreenPointOutOfScreen(camera, c.point, d), c.out)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
    EXPECT_TRUE(CameraExtensions::IsScreenPointBehindCamera(camera, {960, 540, -1}));
    // Depth alone decides this, however far to the side the point lies.
    EXPECT_FALSE(CameraExtensions::IsScreenPointBehindCamera(camera, {-5000, 540, 1}));
}

TEST_F(CameraExtensionsTest, WorldPointsOnScreenKeepTheirProjectionAndOthersGoToTheBorder) {
    Vector3 ahead(1, 0.5f, 10);
    // The comparison includes z: a visible point keeps its projected depth, whereas border markers
    // get 0.
    ExpectPoint(CameraExtensions::CalculateNearestScreenPoint(camera, ahead, 50), camera->WorldToScreenPoint(ahead),
                "on screen");
    EXPECT_FALSE(CameraExtensions::IsWorldPointOutOfScreen(camera, ahead, 50));

    Vector3 farRight(100, 0, 10);
    EXPECT_TRUE(CameraExtensions::IsWorldPointOutOfScreen(camera, farRight, 50));
    // With y at 0 the point projects onto the horizontal centre line, so the marker sits at 1380 +
    // 490 = 1870.
    ExpectPoint(CameraExtensions::CalculateNearestScreenPoint(camera, farRight, 50), {1870, 540, 0}, "off right");

    Vector3 behind(2, 1, -10);
    EXPECT_TRUE(CameraExtensions::IsWorldPointBehind(camera, behind));
    EXPECT_FALSE(CameraExtensions::IsWorldPointBehind(camera, ahead));
    Vector3 marker = CameraExtensions::CalculateNearestScreenPoint(camera, behind, 50);
    EXPECT_EQ(marker.z, 0.f);
    EXPECT_LT(marker.y, 540.f) << "a point behind is shown on the lower half";
}

} // namespace
