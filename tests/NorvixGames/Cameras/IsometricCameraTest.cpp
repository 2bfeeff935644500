/*
 * Checks the pose, pan, zoom and gizmos of an IsometricCamera looking at a pivot that stands away
 * from the origin. Move and Zoom only change the wanted offset and distance; the next frame limits
 * them, and the current values then ease toward them, so tests step a frame before reading either.
 */
#include <gtest/gtest.h>

#include <limits>

#include "NorvixGames/Cameras/IsometricCamera.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/math/MathTestHelpers.h"
#include "engine/render/Gizmos.h"

using namespace Engine;
using namespace NorvixGames::Cameras;
using Engine::MathTest::Near;

namespace {

constexpr float Dt = 1.f / 64.f;

class IsometricCameraTest : public TestSupport::RuntimeTest {
protected:
    Transform* pivot = nullptr;
    IsometricCamera* camera = nullptr;

    void SetUp() override {
        pivot = Make("Garage")->GetTransform();
        pivot->SetPosition({1.f, 2.f, 3.f});
        auto* o = Make("IsometricRig");
        o->SetActive(false);
        camera = o->AddComponent<IsometricCamera>();
        camera->pivot = pivot;
        camera->leftLimit = camera->rightLimit = camera->topLimit = camera->bottomLimit = 10.f;
        o->SetActive(true);
    }
    Transform* Pose() const { return camera->GetTransform(); }
};

struct PoseCase {
    const char* name;
    Vector3 pivotEuler;
    float heading;
};

TEST_F(IsometricCameraTest, LooksDownAtTheViewAngleTurnedWithThePivotHeadingOnly) {
    // Only the pivot's yaw may reach the camera; its pitch and roll are dropped. One step is
    // enough because rotation is not eased. In the Level case the camera sits 10 * sin 45, about
    // 7.07, above the pivot and as far behind it.
    const PoseCase cases[] = {
        {"Level", {0.f, 0.f, 0.f}, 0.f},
        {"Turned", {0.f, 90.f, 0.f}, 90.f},
        {"TurnedPitchedAndRolled", {30.f, 90.f, 20.f}, 90.f},
        {"PitchedOnly", {-25.f, 0.f, 0.f}, 0.f},
    };
    for (const auto& c : cases) {
        pivot->SetEulerAngles(c.pivotEuler);
        Step(Dt);
        Quaternion heading = Quaternion::Euler(0.f, c.heading, 0.f);
        Quaternion view = heading * Quaternion::Euler(45.f, 0.f, 0.f);
        EXPECT_TRUE(Near(Pose()->Rotation(), view)) << c.name;
        EXPECT_TRUE(Near(Pose()->Position(), pivot->Position() + view * Vector3::Back() * 10.f)) << c.name;
    }
}

// Each frame covers 5 / 64 of the remaining gap, so the first one brings (2, 3) to about (0.156,
// 0.234). The further 256 frames close the rest.
TEST_F(IsometricCameraTest, PanEasesTowardTheOffsetInThePivotsHeadingFrame) {
    pivot->SetEulerAngles({0.f, 90.f, 0.f});
    camera->Move({2.f, 3.f});
    Step(Dt);
    EXPECT_TRUE(Near(camera->CurrentPositionOffset(), Vector2(2.f, 3.f) * (5.f * Dt)));
    Frames(256, Dt);
    EXPECT_TRUE(Near(camera->CurrentPositionOffset(), {2.f, 3.f}, 1e-3f));
    // At heading 90 the pivot's right is world -z and its forward world +x.
    Vector3 expected = pivot->Position() + Vector3(3.f, 0.f, -2.f) +
                       Quaternion::Euler(45.f, 90.f, 0.f) * Vector3::Back() * 10.f;
    EXPECT_TRUE(Near(Pose()->Position(), expected, 1e-2f));
}

TEST_F(IsometricCameraTest, AllLimitsZeroPinThePanAtTheCentre) {
    camera->leftLimit = camera->rightLimit = camera->topLimit = camera->bottomLimit = 0.f;
    camera->Move({5.f, -7.f});
    Frames(64, Dt);
    EXPECT_TRUE(Near(camera->PositionOffset(), Vector2()));
    EXPECT_TRUE(Near(camera->CurrentPositionOffset(), Vector2()));
}

// Positive zoom lengthens the distance here. The call itself does not clamp, so 10 + 100 reads as
// 110 until the frame cuts it to 15; then 15 - 100 = -85 is raised to 5.
TEST_F(IsometricCameraTest, AZoomPastALimitIsCutOnTheNextFrame) {
    camera->Zoom(100.f);
    EXPECT_FLOAT_EQ(camera->distance, 110.f);
    Step(Dt);
    EXPECT_FLOAT_EQ(camera->distance, 15.f);
    camera->Zoom(-100.f);
    Step(Dt);
    EXPECT_FLOAT_EQ(camera->distance, 5.f);
    Frames(256, Dt);
    EXPECT_NEAR(camera->CurrentDistance(), 5.f, 1e-3f);
}

// The lower bound has to win, where std::clamp would be undefined. The pan's lower bound is the
// negated left limit, so -3 means x may not go under 3, although the right limit asks for at most
// 1.
TEST_F(IsometricCameraTest, CrossedLimitsGiveTheLowerBound) {
    camera->minDistance = 12.f;
    camera->maxDistance = 8.f;
    camera->leftLimit = -3.f;
    camera->rightLimit = 1.f;
    Step(Dt);
    EXPECT_FLOAT_EQ(camera->distance, 12.f);
    EXPECT_FLOAT_EQ(camera->PositionOffset().x, 3.f);
}

// One bad component discards the whole move, so the valid 1 in y is dropped too. An infinite zoom
// is ignored rather than cut to the far limit.
TEST_F(IsometricCameraTest, NonFiniteInputIsIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    camera->Move({nan, 1.f});
    camera->Zoom(std::numeric_limits<float>::infinity());
    Step(Dt);
    EXPECT_TRUE(Near(camera->PositionOffset(), Vector2()));
    EXPECT_FLOAT_EQ(camera->distance, 10.f);
}

TEST_F(IsometricCameraTest, SelectedGizmoShowsThePanAreaAndBothOffsets) {
    // Four different limits make a swapped side show up in the corners.
    camera->leftLimit = 2.f;
    camera->rightLimit = 4.f;
    camera->topLimit = 3.f;
    camera->bottomLimit = 1.f;
    camera->Move({1.f, 1.f});
    Step(Dt);
    Gizmos::DrawPass({camera->GetSceneObject()});
    const auto& lines = Gizmos::Lines();
    ASSERT_EQ(lines.size(), 4u);
    // Starts from a real point, since the pivot is off the origin and a zero start would distort
    // the low corner. Gathering extremes keeps the check independent of line order and direction.
    Vector3 low = lines[0].From, high = lines[0].From;
    for (const auto& l : lines) {
        EXPECT_EQ(l.LineColor, Color::White());
        low = Vector3::Min(low, Vector3::Min(l.From, l.To));
        high = Vector3::Max(high, Vector3::Max(l.From, l.To));
    }
    EXPECT_TRUE(Near(low, pivot->Position() + Vector3(-2.f, 0.f, -1.f)));
    EXPECT_TRUE(Near(high, pivot->Position() + Vector3(4.f, 0.f, 3.f)));

    const auto& spheres = Gizmos::Spheres();
    ASSERT_EQ(spheres.size(), 2u);
    EXPECT_EQ(spheres[0].SphereColor, Color::Blue());
    EXPECT_TRUE(Near(spheres[0].Center, pivot->Position() + Vector3(1.f, 0.f, 1.f) * (5.f * Dt)));
    EXPECT_EQ(spheres[1].SphereColor, Color::Green());
    EXPECT_TRUE(Near(spheres[1].Center, pivot->Position() + Vector3(1.f, 0.f, 1.f)));
    EXPECT_FLOAT_EQ(spheres[1].Radius, 0.25f);

    Gizmos::DrawPass({});
    EXPECT_TRUE(Gizmos::Lines().empty()) << "drawn only while selected";
}

} // namespace
