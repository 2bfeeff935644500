/*
 * Pins down an axis-aligned box that is built from a center and a full size but stores half sizes.
 * Containment, overlap and ray hits count the boundary as part of the box. Ray distances rely on
 * the ray normalizing its direction, which the last test checks separately.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestHelpers.h"

namespace Engine {
namespace {

using MathTest::Near;

TEST(BoundsTest, ContainsIncludesFaces) {
    const Bounds b(Vector3(1.f, 1.f, 1.f), Vector3(2.f, 4.f, 6.f));
    // The second argument is the full size, so (2, 4, 6) is stored as (1, 2, 3) and Min is center
    // minus extents: (0, -1, -2).
    EXPECT_EQ(b.extents, Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(b.Min(), Vector3(0.f, -1.f, -2.f));
    EXPECT_EQ(b.Max(), Vector3(2.f, 3.f, 4.f));
    struct Case { Vector3 p; bool inside; };
    const Case cases[] = {{{0.f, -1.f, -2.f}, true}, {{2.f, 3.f, 4.f}, true},    {{1.f, 1.f, 1.f}, true},
                          {{2.01f, 0.f, 0.f}, false}, {{1.f, -1.01f, 0.f}, false}, {{1.f, 1.f, 4.01f}, false}};
    for (const Case& c : cases) EXPECT_EQ(b.Contains(c.p), c.inside) << c.p;
}

TEST(BoundsTest, IntersectsCountsTouching) {
    const Bounds b(Vector3::Zero(), Vector3(2.f, 2.f, 2.f));
    // Spans x from 1 to 3 and shares only the face x = 1 with b.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2.f, 0.f, 0.f), Vector3(2.f, 2.f, 2.f))));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(0.5f, 0.5f, 0.5f), Vector3(0.1f, 0.1f, 0.1f))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.01f, 0.f, 0.f), Vector3(2.f, 2.f, 2.f))));
    // Overlaps in x and y, but z ends at -2.5 while b starts at -1; one separated axis is enough.
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(0.f, 0.f, -3.f), Vector3(2.f, 2.f, 1.f))));
}

TEST(BoundsTest, GrowingAndSetting) {
    Bounds b(Vector3::Zero(), Vector3::Zero());
    b.Encapsulate(Vector3(2.f, -1.f, 0.f));
    b.Encapsulate(Vector3(-2.f, 3.f, 1.f));
    EXPECT_EQ(b.Min(), Vector3(-2.f, -1.f, 0.f));
    EXPECT_EQ(b.Max(), Vector3(2.f, 3.f, 1.f));
    b.Encapsulate(Bounds(Vector3(10.f, 0.f, 0.f), Vector3(2.f, 2.f, 2.f)));
    EXPECT_EQ(b.Max(), Vector3(11.f, 3.f, 1.f));
    EXPECT_EQ(b.Min(), Vector3(-2.f, -1.f, -1.f));
    b.SetMinMax(Vector3::Zero(), Vector3(4.f, 4.f, 4.f));
    // Expand adds to the full size: 4 becomes 6, each face moves by 1 and the center stays.
    b.Expand(2.f);
    EXPECT_EQ(b.Size(), Vector3(6.f, 6.f, 6.f));
    EXPECT_EQ(b.center, Vector3(2.f, 2.f, 2.f));
    // SetMax keeps the current minimum, here 2 - 3 = -1, so center and extents both change.
    b.SetMax(Vector3(10.f, 5.f, 5.f));
    EXPECT_EQ(b.Min(), Vector3(-1.f, -1.f, -1.f));
}

TEST(BoundsTest, ClosestPointAndDistance) {
    const Bounds b(Vector3::Zero(), Vector3(2.f, 2.f, 2.f));
    EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, 0.f, -0.5f)), Vector3(0.5f, 0.f, -0.5f));
    EXPECT_EQ(b.SqrDistance(Vector3(0.5f, 0.f, -0.5f)), 0.f);
    EXPECT_EQ(b.ClosestPoint(Vector3(3.f, 0.5f, -4.f)), Vector3(1.f, 0.5f, -1.f));
    // The closest point is (1, 1, 0), giving 2² + 2² = 8.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(3.f, 3.f, 0.f)), 8.f);
}

TEST(BoundsTest, IntersectRay) {
    const Bounds b(Vector3::Zero(), Vector3(2.f, 2.f, 2.f));
    float d = -1.f;
    // The direction has length 3, yet the distance is in world units: from z = -5 to the face at
    // -1 is 4.
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(0.f, 0.f, -5.f), Vector3::Forward() * 3.f), d));
    EXPECT_FLOAT_EQ(d, 4.f);
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(-5.f, -5.f, 0.f), Vector3(1.f, 1.f, 0.f)), d));
    EXPECT_NEAR(d, 4.f * std::sqrt(2.f), 1e-4f);
    // A ray that starts inside hits at distance 0.
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3::Zero(), Vector3::Up()), d));
    EXPECT_EQ(d, 0.f);
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(0.f, 0.f, -5.f), Vector3::Back())));
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(0.f, 2.f, -5.f), Vector3::Forward())));
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(0.f, 1.f, -5.f), Vector3::Forward())));
    // When this ray reaches z = -1 it is already at y = 4, above the box.
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(0.f, 0.f, -5.f), Vector3(0.f, 1.f, 1.f))));
}

TEST(RayTest, DirectionStaysUnitLength) {
    Ray r(Vector3(1.f, 0.f, 0.f), Vector3(0.f, 0.f, 10.f));
    EXPECT_EQ(r.Direction(), Vector3::Forward());
    EXPECT_EQ(r.GetPoint(3.f), Vector3(1.f, 0.f, 3.f));
    r.SetDirection(Vector3(0.f, -4.f, 0.f));
    EXPECT_EQ(r.Direction(), Vector3::Down());
}

}  // namespace
}  // namespace Engine
