/*
 * Checks the static Physics queries (rays, sphere, box and capsule overlaps, the layer matrix)
 * against colliders whose positions are simple enough to work out the answers by hand. The helpers
 * of PhysicsTest place the objects, mostly unit boxes whose faces lie 0.5 from their centres.
 * Nothing here advances the simulation, so a query has to see new colliders, moved transforms,
 * layers and trigger flags as they stand at the moment of the call. The parameterised suites feed
 * one test body from a table of cases, and the other tests each build their own small scene.
 */
#include <gmock/gmock.h>

#include "TestSupport/CaseName.h"

#include <array>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

using namespace Engine;
using namespace PhysicsTestSupport;

namespace {

using TestSupport::PrintTo;

class PhysicsQueryTest : public PhysicsTest {};

// The two explicit modes are paired with the opposite global setting (Ignore with true, Collide
// with false), so a query that consulted the global flag instead of its argument would fail. The
// flag decides the result in the UseGlobal rows.
struct TriggerCase {
    const char* name;
    QueryTriggerInteraction query;
    bool globalHitsTriggers;
    bool expectTrigger;
};

class RayTriggerTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(RayTriggerTest, HitsTheNearerBoxAndTheTriggerOnlyWhenAsked) {
    auto [name, query, global, expectTrigger] = GetParam();
    auto* near = Box("near", {0, 0, 5});
    Box("far", {0, 0, 10});
    // The trigger stands in front of both solid boxes, so it must win whenever triggers count and
    // must not block the ray when they don't.
    auto* trigger = Box("trigger", {0, 0, 2});
    trigger->SetIsTrigger(true);
    // Has to be set before the cast, since UseGlobal is resolved against this setting.
    Physics::SetQueriesHitTriggers(global);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit, 100.f, Physics::DefaultRaycastLayers, query));
    EXPECT_EQ(hit.collider, expectTrigger ? static_cast<Collider*>(trigger) : static_cast<Collider*>(near));
    // Distances run to the front face, not the centre: 2 - 0.5 = 1.5 for the trigger and 5 - 0.5 =
    // 4.5 for the near box.
    EXPECT_NEAR(hit.distance, expectTrigger ? 1.5f : 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, expectTrigger ? 1.5f : 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-4f);
    // Neither box has a Rigidbody, so the hit's transform is the collider's own. With a body it is
    // the body's, as HitsOnABodyNameTheChildColliderAndTheBody shows.
    EXPECT_EQ(hit.transform, (expectTrigger ? static_cast<Collider*>(trigger) : near)->GetTransform());
}

INSTANTIATE_TEST_SUITE_P(Modes, RayTriggerTest,
                         ::testing::Values(TriggerCase{"Ignore", QueryTriggerInteraction::Ignore, true, false},
                                           TriggerCase{"Collide", QueryTriggerInteraction::Collide, false, true},
                                           TriggerCase{"GlobalOn", QueryTriggerInteraction::UseGlobal, true, true},
                                           TriggerCase{"GlobalOff", QueryTriggerInteraction::UseGlobal, false, false}),
                         TestSupport::CaseName());

TEST_F(PhysicsQueryTest, RayRespectsDistanceMaskAndStartsInsideNothing) {
    auto* wall = Box("wall", {0, 0, 5});
    wall->GetSceneObject()->SetLayer(8);
    // Spans -1 to 1 on each axis, so the rays below that leave from the origin start inside it and
    // must pass out without reporting it.
    auto* around = Box("around origin", {0, 0, 0}, {2, 2, 2});

    // The wall's front face is at z = 4.5, so a length of 4 falls short and 4.6 reaches it.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), 4.f));
    EXPECT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), 4.6f));
    // Clears bit 8, the wall's layer. The box around the origin is still in the mask, so a false
    // result also proves that starting inside it is no hit.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), 100.f, ~(1 << 8)));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3::Zero(), Vector3::Forward()), hit));
    EXPECT_EQ(hit.collider, wall);
    // The box around the origin is hit from outside only.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -5), Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider, around);
    // A zero direction gives no hit rather than an error.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Zero()));
}

TEST_F(PhysicsQueryTest, RaycastAllGivesEveryColliderNearestFirst) {
    // The farther box is created first, so the expected order can't come from creation order and
    // must come from sorting by distance: 4.5, 6.5, 9.5.
    Box("b", {0, 0, 10});
    Box("a", {0, 0, 5});
    auto* trigger = Box("trigger", {0, 0, 7});
    trigger->SetIsTrigger(true);
    auto hits = Physics::RaycastAll(Vector3::Zero(), Vector3::Forward(), 100.f);
    // With no mask or trigger mode passed, the trigger is counted among the hits.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Name(), "a");
    EXPECT_EQ(hits[1].collider->Name(), "trigger");
    EXPECT_EQ(hits[2].collider->Name(), "b");
    EXPECT_EQ(Physics::RaycastAll(Vector3::Zero(), Vector3::Forward(), 100.f, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore)
                  .size(),
              2u);
}

TEST_F(PhysicsQueryTest, RotatedBoxIsHitWhereTheTransformPutsIt) {
    // A long thin bar turned 30 degrees about Y, under a scaled and rotated parent.
    auto* parent = Make("parent");
    // The parent's scale is the same in x and z, so the child's turn about Y isn't sheared, and
    // the yaws add up to 20 + 10 = 30 degrees. The y scale stays 1, which keeps the bar's top at y
    // = 0.5.
    parent->GetTransform()->SetPosition({1, 0, 2});
    parent->GetTransform()->SetRotation(Quaternion::Euler(0, 20, 0));
    parent->GetTransform()->SetLocalScale({2, 1, 2});
    auto* bar = Box("bar", {}, {2, 1, 0.1f}, parent);
    bar->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 10, 0));
    // Shifts the box along its own x axis to the range -0.5 to 1.5. A point at local x = 1.4 is
    // then inside the bar, but would be outside if the centre were ignored.
    bar->SetCenter({0.5f, 0, 0});
    Transform* t = bar->GetTransform();

    // Near the bar's far end (local x = 1.4 with the centre shifted by 0.5), seen from above.
    Vector3 end = t->TransformPoint({1.4f, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(end + Vector3(0, 5, 0), Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, bar);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
    // The same spot mirrored to the other turning sense is empty.
    Vector3 mirrored = Vector3(1, 0, 2) + Quaternion::Euler(0, -30, 0) * (end - Vector3(1, 0, 2));
    EXPECT_FALSE(Physics::Raycast(mirrored + Vector3(0, 5, 0), Vector3::Down()));
    // Side on: a ray along the bar's facing hits its face at the transformed point.
    Vector3 face = t->TransformPoint({0.5f, 0, -0.05f});
    // Local z = -0.05 is half the 0.1 thickness and x = 0.5 is the shifted centre, so the target
    // is the middle of the rear face. The ray starts 3 units behind it and runs forward, hence the
    // expected normal of -Forward.
    ASSERT_TRUE(Physics::Raycast(face - t->Forward() * 3.f, t->Forward(), hit));
    EXPECT_NEAR(Vector3::Distance(hit.point, face), 0.f, 2e-3f);
    EXPECT_NEAR(Vector3::Dot(hit.normal, -t->Forward()), 1.f, 1e-3f);
}

struct ShapeRayCase {
    const char* name;
    Vector3 origin, direction;
    bool hits;
    // Read, like the normal, just when hits is true; the rows that miss leave both at zero. The
    // distance is in world units along the normalised direction.
    float distance;
    Vector3 normal;
};

// A sphere (r 0.5) at x = 0, a Y capsule (r 0.5, h 3) at x = 3 and an X capsule (r 0.5, h 2)
// at x = 6, all at z = 0.
class ShapeRayTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeRayCase> {};

TEST_P(ShapeRayTest, RoundShapesAreHitExactly) {
    const auto& c = GetParam();
    Make("sphere")->AddComponent<SphereCollider>();
    auto* standing = Make("standing");
    standing->GetTransform()->SetPosition({3, 0, 0});
    // The height includes both caps: 3 with radius 0.5 puts the cap centres at y = -1 and 1 and
    // the top at 1.5.
    standing->AddComponent<CapsuleCollider>()->SetHeight(3.f);
    auto* lying = Make("lying");
    lying->GetTransform()->SetPosition({6, 0, 0});
    // Direction 0 lays the capsule along x. Its height of 2 then reaches from x = 5 to 7, with the
    // straight part between 5.5 and 6.5.
    lying->AddComponent<CapsuleCollider>()->SetDirection(0);

    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(c.origin, c.direction, hit, 20.f), c.hits);
    // After a correct miss the hit holds nothing to compare.
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0.f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(hit.point, c.origin + c.direction.Normalized() * c.distance), 0.f, 1e-4f);
}

// The off-centre rows come from a 0.3, 0.4, 0.5 triangle. A ray 0.3 beside the sphere's centre
// meets it at sqrt(0.25 - 0.09) = 0.4 in front, so the distance is 5 - 0.4 and the normal (0.3, 0,
// -0.4) / 0.5. On the standing capsule's cap the same offset gives y = 1 + 0.4 = 1.4. The side ray
// at y = 0.9 is just below the cap centre and so tests the straight part, while "between" falls in
// the gap from x = 0.5 to 2.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeRayTest,
    ::testing::Values(
        ShapeRayCase{"sphere front", {0, 0, -5}, {0, 0, 1}, true, 4.5f, {0, 0, -1}},
        ShapeRayCase{"sphere off centre", {0.3f, 0, -5}, {0, 0, 1}, true, 5.f - 0.4f, {0.6f, 0, -0.8f}},
        ShapeRayCase{"sphere from inside", {0, 0, 0.1f}, {0, 0, 1}, false, 0, {}},
        ShapeRayCase{"capsule side", {3, 0.9f, -5}, {0, 0, 1}, true, 4.5f, {0, 0, -1}},
        ShapeRayCase{"capsule cap from above", {3, 5, 0}, {0, -1, 0}, true, 3.5f, {0, 1, 0}},
        ShapeRayCase{"capsule cap edge", {3.3f, 5, 0}, {0, -1, 0}, true, 5.f - 1.4f, {0.6f, 0.8f, 0}},
        ShapeRayCase{"capsule from inside", {3, 1.2f, 0}, {0, 0, 1}, false, 0, {}},
        ShapeRayCase{"lying capsule end", {10, 0, 0}, {-1, 0, 0}, true, 3.f, {1, 0, 0}},
        ShapeRayCase{"lying capsule top", {6.4f, 5, 0}, {0, -1, 0}, true, 4.5f, {0, 1, 0}},
        ShapeRayCase{"between", {1.5f, 5, 0}, {0, -1, 0}, false, 0, {}}),
    TestSupport::CaseName());

TEST_F(PhysicsQueryTest, MeshColliderIsHitOnItsFrontFaceOnly) {
    // A unit quad in the XY plane, wound clockwise as seen from -Z: it faces back toward -Z.
    Mesh* quad = runtime->CreateAsset<Mesh>("quad");
    quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    // Needed before the normals are read below, where the first one serves as the expected hit
    // normal. The object isn't rotated, so local and world normals agree.
    quad->RecalculateNormals();
    auto* o = Make("wall");
    o->GetTransform()->SetPosition({0, 0, 5});
    o->AddComponent<MeshCollider>()->SetSharedMesh(quad);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_NEAR(hit.distance, 5.f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(hit.normal, quad->Normals()[0]), 1.f, 1e-5f);
    // Comes from behind the quad, so it meets the back face and must pass through.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 10), Vector3::Back()));
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 0, 0), Vector3::Forward()));
    // Overlaps see the surface from either side.
    EXPECT_TRUE(Physics::CheckSphere({0.5f, 0, 5.2f}, 0.3f));
    // Both sphere centres lie behind the quad at z = 5, the side that rays ignore. A radius of 0.3
    // spans the gap of 0.2 but not the one of 0.4.
    EXPECT_FALSE(Physics::CheckSphere({0.5f, 0, 5.4f}, 0.3f));
}

TEST_F(PhysicsQueryTest, HitsOnABodyNameTheChildColliderAndTheBody) {
    auto* root = Make("car");
    auto* body = root->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    root->AddComponent<BoxCollider>();
    // Has no Rigidbody of its own, so its collider attaches to the one on the parent.
    auto* wheel = Make("wheel", root);
    wheel->GetTransform()->SetLocalPosition({3, 0, 0});
    auto* wheelCollider = wheel->AddComponent<SphereCollider>();

    RaycastHit hit;
    // At x = 3 the ray is clear of the root's box, which ends at 0.5, so the child's sphere is the
    // one it can meet.
    ASSERT_TRUE(Physics::Raycast(Vector3(3, 5, 0), Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, wheelCollider);
    EXPECT_EQ(hit.rigidbody, body);
    // The transform follows the body, not the collider: it is the root's although the wheel was
    // struck.
    EXPECT_EQ(hit.transform, root->GetTransform());
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    EXPECT_EQ(wheelCollider->AttachedRigidbody(), body);
}

TEST_F(PhysicsQueryTest, SphereOverlapFiltersByLayerAndTrigger) {
    auto* a = Box("a", {1, 0, 0});
    auto* b = Box("b", {-1, 0, 0});
    b->GetSceneObject()->SetLayer(8);
    auto* t = Box("trigger", {0, 1, 0});
    t->SetIsTrigger(true);
    Box("far", {10, 0, 0});

    struct Case {
        int mask;
        QueryTriggerInteraction query;
        std::vector<Collider*> expected;
    };
    // The boxes around the origin have faces 0.5 away, within the radius of 0.75, and "far" begins
    // at 9.5. The rows vary mask and trigger mode separately; a mask of 0 selects no layer and so
    // finds nothing.
    for (const auto& c : std::vector<Case>{{Physics::AllLayers, QueryTriggerInteraction::Collide, {a, b, t}},
                                           {Physics::AllLayers, QueryTriggerInteraction::Ignore, {a, b}},
                                           {1 << 8, QueryTriggerInteraction::Collide, {b}},
                                           {~(1 << 8), QueryTriggerInteraction::Ignore, {a}},
                                           {0, QueryTriggerInteraction::Collide, {}}}) {
        auto found = Physics::OverlapSphere(Vector3::Zero(), 0.75f, c.mask, c.query);
        // Compared without regard to order, so the test doesn't depend on how the overlap lists
        // its results.
        EXPECT_THAT(found, ::testing::UnorderedElementsAreArray(c.expected)) << "mask " << c.mask;
    }
    // The sphere is wholly inside the box and touches no face, so this shows that overlaps treat
    // boxes as solid.
    EXPECT_TRUE(Physics::CheckSphere({10, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({5, 0, 0}, 0.1f));

    std::array<Collider*, 2> buffer{};
    // Returns the number of slots filled, here the whole buffer.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::Zero(), 0.75f, buffer), 2);
    EXPECT_NE(buffer[0], nullptr);
    EXPECT_NE(buffer[1], nullptr);
}

TEST_F(PhysicsQueryTest, BoxOverlapFollowsOrientationAndFindsBodies) {
    auto* body = Body(Box("crate", {3, 0, 0}));
    body->SetUseGravity(false);
    auto* capsuleObject = Make("pole");
    capsuleObject->GetTransform()->SetPosition({0, 0, 3});
    auto* pole = capsuleObject->AddComponent<CapsuleCollider>();

    // A long flat box along X finds the crate; turned 90 degrees about Y it lies along Z instead.
    Vector3 half(4, 0.5f, 0.2f);
    // OverlapBox takes half extents: this box reaches 4 along x but 0.2 along z, so it meets the
    // crate starting at x = 2.5 and misses the pole starting at z = 2.5. The quarter turn swaps
    // the two reaches.
    auto along = Physics::OverlapBox(Vector3::Zero(), half);
    ASSERT_EQ(along.size(), 1u);
    EXPECT_EQ(along[0]->AttachedRigidbody(), body);
    auto turned = Physics::OverlapBox(Vector3::Zero(), half, Quaternion::Euler(0, 90, 0));
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0], pole);
}

TEST_F(PhysicsQueryTest, CapsuleOverlapReachesARadiusBeyondItsCapCentres) {
    // Unit boxes whose near faces are 2.5 m from the origin along x, y and z.
    auto* east = Box("east", {3, 0, 0});
    auto* above = Box("above", {0, 3, 0});
    auto* north = Box("north", {0, 0, 3});
    struct Case {
        const char* name;
        Vector3 point1;
        float radius;
        std::vector<Collider*> expected;
    };
    // Each capsule starts at the origin and reaches 2.2 + 0.4 = 2.6, just past a face at 2.5; from
    // 1.9 it reaches 2.3 and stops short. Equal end points collapse it to a sphere, and a negative
    // radius gives an empty result instead of throwing.
    for (const auto& c : std::vector<Case>{{"along x", {2.2f, 0, 0}, 0.4f, {east}},
                                           {"along y", {0, 2.2f, 0}, 0.4f, {above}},
                                           {"along z", {0, 0, 2.2f}, 0.4f, {north}},
                                           {"short of the face", {1.9f, 0, 0}, 0.4f, {}},
                                           {"one point: a small sphere", {}, 0.4f, {}},
                                           {"one point: a large sphere", {}, 2.6f, {east, above, north}},
                                           {"negative radius", {2.2f, 0, 0}, -1.f, {}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(Physics::OverlapCapsule(Vector3::Zero(), c.point1, c.radius),
                    ::testing::UnorderedElementsAreArray(c.expected));
    }
}

TEST_F(PhysicsQueryTest, LayerMatrixRejectsBadLayers) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    Physics::IgnoreLayerCollision(3, 4);
    // Reads the pair in swapped order, since the setting is symmetric. Leaving out the third
    // argument above means "ignore".
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    Physics::IgnoreLayerCollision(4, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    // Layers run from 0 to 31; both the setter and the getter throw outside that range.
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), std::invalid_argument);
    EXPECT_THROW(Physics::GetIgnoreLayerCollision(-1, 0), std::invalid_argument);
}

} // namespace
