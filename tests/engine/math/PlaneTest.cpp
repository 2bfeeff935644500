/*
 * Checks planes stored as a unit normal and a distance, where dot(normal, point) + distance is the
 * signed height above the plane. Construction, side tests and ray hits follow from that equation.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestHelpers.h"

namespace Engine {
namespace {

using MathTest::Near;

TEST(PlaneTest, SignedDistanceAndSides) {
    // The normal is scaled to unit length first, so distance is -(1 * 3) = -3 and not -6.
    const Plane p(Vector3(0.f, 2.f, 0.f), Vector3(0.f, 3.f, 0.f));
    EXPECT_EQ(p.normal, Vector3::Up());
    EXPECT_FLOAT_EQ(p.distance, -3.f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(5.f, 5.f, 1.f)), 2.f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(5.f, 1.f, 1.f)), -2.f);
    EXPECT_TRUE(p.GetSide(Vector3(0.f, 4.f, 0.f)));
    EXPECT_FALSE(p.GetSide(Vector3(0.f, 2.f, 0.f)));
    EXPECT_TRUE(p.SameSide(Vector3(0.f, 4.f, 0.f), Vector3(9.f, 9.f, 9.f)));
    EXPECT_EQ(p.ClosestPointOnPlane(Vector3(1.f, 10.f, 2.f)), Vector3(1.f, 3.f, 2.f));
    EXPECT_FLOAT_EQ(p.Flipped().GetDistanceToPoint(Vector3(5.f, 5.f, 1.f)), -2.f);
}

TEST(PlaneTest, ThreePointsClockwiseFromAboveFaceUp) {
    const Plane p(Vector3::Zero(), Vector3::Forward(), Vector3::Right());
    EXPECT_TRUE(Near(p.normal, Vector3::Up()));
    // Swapping the winding turns the normal over: (1, 0, 0) cross (0, 0, 1) points down.
    const Plane q(Vector3(0.f, 1.f, 0.f), Vector3(1.f, 1.f, 0.f), Vector3(0.f, 1.f, 1.f));
    EXPECT_TRUE(Near(q.normal, Vector3::Down()));
    EXPECT_FLOAT_EQ(q.distance, 1.f);
}

TEST(PlaneTest, Raycast) {
    const Plane ground(Vector3::Up(), Vector3::Zero());
    float enter = -1.f;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0.f, 10.f, 0.f), Vector3(0.f, -1.f, 1.f)), enter));
    EXPECT_NEAR(enter, 10.f * std::sqrt(2.f), 1e-4f);
    // A plane behind the ray is a miss, yet enter still receives the signed distance, -10.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0.f, 10.f, 0.f), Vector3::Up()), enter));
    EXPECT_FLOAT_EQ(enter, -10.f);
    // A parallel ray also misses but sets enter to 0, which tells the two kinds of miss apart.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0.f, 10.f, 0.f), Vector3::Forward()), enter));
    EXPECT_EQ(enter, 0.f);
}

}  // namespace
}  // namespace Engine
