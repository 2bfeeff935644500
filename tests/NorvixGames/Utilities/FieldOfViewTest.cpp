/*
 * Checks the view test on positions as plain geometry, then runs the physics queries against real
 * box colliders. The view opens along the pivot's forward axis, so the rotation, direction and
 * transform forms must give the same answers for the same pose. The overlap test repeats the broad
 * box query by hand to learn its order, then expects the filtered result to be a subsequence of
 * it. The sphere test varies the layer mask and the ignore list separately and together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "NorvixGames/Utilities/FieldOfView.h"
#include "NorvixGames/Utilities/PhysicsExtensions.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace Engine;
using NorvixGames::Utilities::FieldOfView;
using NorvixGames::Utilities::PhysicsExtensions;

namespace {

TEST(FieldOfViewTest, PositionIsInViewWithinRangeAndHalfOfEachAngle) {
    const FieldOfView fov{10, 90, 60};
    struct Case {
        Vector3 position;
        bool inView;
    };
    // At depth 5 the horizontal limit is 5 * tan(45) = 5, so 4.9 is in and 5.1 is out. The
    // vertical limit is 5 * tan(30), about 2.89, so 2.8 is in and 3 is out.
    const Case cases[] = {
        {{0, 0, 5}, true},     {{0, 0, 10}, true},    {{0, 0, 10.01f}, false}, // range is along z only
        {{4.9f, 0, 5}, true},  {{5.1f, 0, 5}, false}, {{-5.1f, 0, 5}, false},  // horizontal half angle 45
        {{0, 2.8f, 5}, true},  {{0, 3, 5}, false},    {{0, -3, 5}, false},     // vertical half angle 30
        {{0, 0, -5}, false},   {{0, 0, 0}, true},                              // behind; the pivot itself
    };
    for (const auto& c : cases) {
        Vector3 p = c.position;
        EXPECT_EQ(fov.IsPositionInView(Vector3::Zero(), Quaternion::Identity(), p), c.inView)
            << p.x << ", " << p.y << ", " << p.z;
    }
}

TEST(FieldOfViewTest, PivotRotationAndItsOtherFormsAgree) {
    const FieldOfView fov{10, 90, 60};
    Vector3 pivot(1, 2, 3);
    // A yaw of 90 degrees turns forward from +z to +x, so the point 5 along x lies straight ahead
    // and the point 5 along z lies at the side.
    Quaternion turnedRight = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(fov.IsPositionInView(pivot, turnedRight, pivot + Vector3(5, 0, 0)));
    EXPECT_FALSE(fov.IsPositionInView(pivot, turnedRight, pivot + Vector3(0, 0, 5)));
    // This form takes a forward and an up direction in place of the rotation; Right and Up
    // describe the same pose as turnedRight.
    EXPECT_TRUE(fov.IsPositionInView(pivot, Vector3::Right(), Vector3::Up(), pivot + Vector3(5, 0, 0)));
    EXPECT_FALSE(fov.IsPositionInView(pivot, Vector3::Right(), Vector3::Up(), pivot + Vector3(0, 0, 5)));
}

TEST(FieldOfViewTest, WidthAndHeightAreTwiceTheRangeTimesTheTangentOfTheAngle) {
    const FieldOfView fov{10, 30, 45};
    // 2 * 10 * tan(30) = 11.547 for the width, and 2 * 10 * tan(45) = 20 for the height.
    EXPECT_NEAR(fov.GetWidth(), 11.547f, 1e-3f);
    EXPECT_NEAR(fov.GetHeight(), 20.f, 1e-4f);
}

class PhysicsExtensionsTest : public TestSupport::RuntimeTest {
protected:
    static BoxCollider* Box(Vector3 position, int layer = 0) {
        auto* o = Make("box");
        o->SetLayer(layer);
        o->GetTransform()->SetPosition(position);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize({0.2f, 0.2f, 0.2f});
        return box;
    }
};

TEST_F(PhysicsExtensionsTest, FieldOfViewPivotTransformFormUsesItsWorldPose) {
    const FieldOfView fov{10, 90, 60};
    auto* pivot = Make("pivot")->GetTransform();
    pivot->SetPosition({1, 2, 3});
    pivot->SetRotation(Quaternion::Euler(0, 90, 0));
    // From the pivot at (1, 2, 3) facing +x, the first point is 5 ahead and the second is 5 to the
    // side.
    EXPECT_TRUE(fov.IsPositionInView(pivot, {6, 2, 3}));
    EXPECT_FALSE(fov.IsPositionInView(pivot, {1, 2, 8}));
}

TEST_F(PhysicsExtensionsTest, OverlapFOVKeepsTheCollidersInViewAtTheFrontInTheirOrder) {
    const FieldOfView fov{10, 60, 60};
    Vector3 pivot = Vector3::Zero();
    Quaternion rotation = Quaternion::Identity();
    std::vector<Collider*> inView{Box({0, 0, 5}), Box({1, 0, 8}), Box({0, 1, 6})};
    // At depth 3 a half angle of 30 allows about 1.73 sideways, so x = 4 is out; the other box is
    // behind the pivot.
    std::vector<Collider*> outOfView{Box({4, 0, 3}), Box({0, 0, -5})};

    // The order the box query finds them in.
    std::array<Collider*, 8> found{};
    int count = Physics::OverlapBoxNonAlloc(pivot, {fov.GetWidth(), fov.GetHeight(), fov.ViewRange}, found, rotation,
                                            Physics::AllLayers, QueryTriggerInteraction::Collide);
    // All five boxes must be found here, otherwise the two outside the view would never reach the
    // filter and the test would prove nothing about it.
    ASSERT_EQ(count, 5);
    std::vector<Collider*> expected;
    for (int i = 0; i < count; ++i)
        if (std::find(inView.begin(), inView.end(), found[i]) != inView.end()) expected.push_back(found[i]);

    std::array<Collider*, 8> colliders{};
    int kept = PhysicsExtensions::OverlapFOV(colliders, Physics::AllLayers, QueryTriggerInteraction::Collide, pivot,
                                             rotation, pivot, fov);
    ASSERT_EQ(kept, 3);
    EXPECT_EQ(std::vector<Collider*>(colliders.begin(), colliders.begin() + 3), expected);
    // The box query finds five colliders but three are kept, so the two slots after them must not
    // still hold rejected ones.
    EXPECT_EQ(colliders[3], nullptr);
    EXPECT_EQ(colliders[4], nullptr);
}

TEST_F(PhysicsExtensionsTest, CheckSphereIgnoresTheGivenColliders) {
    BoxCollider* a = Box({0.2f, 0, 0});
    BoxCollider* b = Box({-0.2f, 0, 0});
    // This box alone is on layer 8, so the mask ~(1 << 8) hides it while a and b stay visible on
    // layer 0.
    Box({0, 0.2f, 0}, 8);

    struct Case {
        std::vector<Collider*> ignores;
        int layerMask;
        bool expected;
    };
    // All three boxes lie within the radius of 0.5. Ignoring a and b clears the sphere only when
    // layer 8 is masked out too; with all layers the third box still counts. A mask of 0 matches
    // no layer.
    const Case cases[] = {
        {{}, Physics::AllLayers, true},
        {{a}, ~(1 << 8), true},
        {{a, b}, ~(1 << 8), false},
        {{a, b}, Physics::AllLayers, true},
        {{}, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhysicsExtensions::CheckSphere(Vector3::Zero(), 0.5f, c.layerMask, c.ignores), c.expected)
            << c.ignores.size() << " ignored, mask " << c.layerMask;
}

} // namespace
