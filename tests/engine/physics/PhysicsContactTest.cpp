/*
 * Checks which contact and trigger notices arrive, on which objects, how often and with what data.
 * Logs attached to the objects count enters and exits and keep the last one, so a test arranges
 * colliders, runs steps and reads the counters. Most landings use a shared scene with a crate
 * above a slab; the trigger and pusher tests build their own. Notices arise only while steps run,
 * so moving or disabling something has to be followed by steps before the logs are read.
 */
#include "PhysicsTestSupport.h"
#include "engine/physics/MeshCollider.h"

using namespace Engine;
using namespace PhysicsTestSupport;

namespace {

class PhysicsContactTest : public PhysicsTest {
protected:
    // A 1 m crate dropped from 3 m onto a 10 m slab whose top is at y = 0.
    void SetUpDrop() {
        ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
        groundLog = ground->GetSceneObject()->AddComponent<ContactLog>();
        crate = Box("crate", {0, 3, 0});
        crateBody = Body(crate);
        crateLog = crate->GetSceneObject()->AddComponent<ContactLog>();
    }
    BoxCollider* ground = nullptr;
    BoxCollider* crate = nullptr;
    Rigidbody* crateBody = nullptr;
    ContactLog* groundLog = nullptr;
    ContactLog* crateLog = nullptr;
};

TEST_F(PhysicsContactTest, FallingBodyLandsWithOneEnterAndLeavesWithOneExit) {
    SetUpDrop();
    Steps(150);
    // The crate is 1 m high, so at rest its centre is half a metre above the slab. The fall takes
    // about 0.7 s of the 3 s run.
    EXPECT_NEAR(crate->GetTransform()->Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(crateBody->Velocity().Magnitude() < 0.05f);
    // Still 1 after more than two seconds at rest: lasting contact must not count as a new enter.
    EXPECT_EQ(crateLog->collisionEnters, 1);
    EXPECT_EQ(groundLog->collisionEnters, 1);
    EXPECT_EQ(crateLog->collisionExits, 0);

    const Collision& hit = crateLog->lastEnter;
    EXPECT_EQ(hit.collider, ground);
    // The slab is static, so there is no body to name; the slab's own notice below does name the
    // crate's.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, ground->GetTransform());
    ASSERT_GT(hit.ContactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.f, 1e-3f);
    EXPECT_EQ(hit.GetContact(0).thisCollider, crate);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.f, 0.1f);
    // Seen from the crate the ground rushes up; the ground pushed it up.
    EXPECT_GT(hit.relativeVelocity.y, 5.f);
    EXPECT_GT(hit.impulse.y, 0.f);
    EXPECT_EQ(groundLog->lastEnter.collider, crate);
    EXPECT_EQ(groundLog->lastEnter.rigidbody, crateBody);
    // Both sides get the same contact with opposite normals, each pointing toward the receiver of
    // the notice.
    EXPECT_LT(groundLog->lastEnter.GetContact(0).normal.y, -0.99f);

    // Lifted away.
    crateBody->SetUseGravity(false);
    // Gravity is off and the speed is cleared, so the lifted crate hangs still and cannot land
    // again and spoil the counts.
    crateBody->SetVelocity(Vector3::Zero());
    crate->GetTransform()->SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_EQ(crateLog->collisionExits, 1);
    EXPECT_EQ(groundLog->collisionExits, 1);
    EXPECT_EQ(crateLog->collisionEnters, 1);
}

// Each notice tells only its own step: an exit after a landing carries no contact points, and a
// second landing reports its own points and push, not the first one's as well.
TEST_F(PhysicsContactTest, EveryLandingAndLeavingIsToldAfresh) {
    SetUpDrop();
    Steps(150);
    ASSERT_EQ(crateLog->collisionEnters, 1);
    const int firstPoints = crateLog->lastEnter.ContactCount();
    // The first landing must have had points, or an exit without them would prove nothing about
    // leftovers.
    ASSERT_GT(firstPoints, 0);

    // Drops from rest at the same height, so the second landing is comparable with the first.
    crateBody->SetVelocity(Vector3::Zero());
    crate->GetTransform()->SetPosition({0, 3, 0});
    Steps(2);
    ASSERT_EQ(crateLog->collisionExits, 1);
    const Collision& left = crateLog->lastExit;
    EXPECT_EQ(left.collider, ground);
    EXPECT_EQ(left.ContactCount(), 0);
    EXPECT_EQ(left.impulse, Vector3::Zero());

    Steps(150);
    ASSERT_EQ(crateLog->collisionEnters, 2);
    const Collision& again = crateLog->lastEnter;
    EXPECT_EQ(again.collider, ground);
    // A box on a slab touches in at most four points.
    EXPECT_GT(again.ContactCount(), 0);
    EXPECT_LE(again.ContactCount(), 4);
    // The 2.5 m fall ends at about 7 m/s, the root of 2 * 9.81 * 2.5, so 5 is a cautious floor.
    EXPECT_GT(again.relativeVelocity.y, 5.f);
    EXPECT_GT(again.impulse.y, 0.f);
    EXPECT_EQ(groundLog->lastEnter.collider, crate);
    EXPECT_LE(groundLog->lastEnter.ContactCount(), 4);
}

TEST_F(PhysicsContactTest, NoticesReachTheBodysObjectForAChildCollider) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    auto* root = Make("car");
    root->GetTransform()->SetPosition({0, 2, 0});
    // The body's object has no collider of its own; its only shape is the child added below, at
    // the same place.
    root->AddComponent<Rigidbody>();
    auto* rootLog = root->AddComponent<ContactLog>();
    auto* shell = Box("shell", {0, 2, 0}, Vector3::One(), root);
    auto* shellLog = shell->GetSceneObject()->AddComponent<ContactLog>();
    Steps(100);
    // The body's object and the collider's object each hear the one landing, and the contact names
    // the child as the shape that touched.
    EXPECT_EQ(rootLog->collisionEnters, 1);
    EXPECT_EQ(shellLog->collisionEnters, 1);
    EXPECT_EQ(rootLog->lastEnter.GetContact(0).thisCollider, shell);
    EXPECT_NEAR(root->GetTransform()->Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsContactTest, IgnoredLayersPassThrough) {
    SetUpDrop();
    Physics::IgnoreLayerCollision(0, 9);
    Steps(5);
    // The layer changes in mid-fall, after the crate has already been simulated, so the filter
    // must follow a change made at run time.
    crate->GetSceneObject()->SetLayer(9);
    Steps(60);
    // 65 steps of free fall are some 8 m, so a crate that passes through is well below the slab by
    // now.
    EXPECT_LT(crate->GetTransform()->Position().y, -1.f);
    EXPECT_EQ(crateLog->collisionEnters, 0);
}

TEST_F(PhysicsContactTest, TriggerReportsEachColliderEnteringAndLeaving) {
    auto* gate = Box("gate", {0, 0, 5}, {4, 4, 1});
    gate->SetIsTrigger(true);
    auto* gateLog = gate->GetSceneObject()->AddComponent<ContactLog>();
    // Overlaps the gate, but both are static, so it must not add to the gate's count.
    Box("static neighbour", {1.5f, 0, 5}, {0.5f, 0.5f, 0.5f});

    // A body of two colliders drives through the gate.
    auto* car = Make("car");
    auto* body = car->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* carLog = car->AddComponent<ContactLog>();
    car->AddComponent<BoxCollider>();
    auto* nose = Box("nose", {0, 0, 1}, {0.5f, 0.5f, 0.5f}, car);
    body->SetVelocity({0, 0, 5});

    // 44 steps at 5 m/s are 4.4 m. The nose meets the gate's face at 4.5 after 3.25 m and the
    // car's own box after 4, while neither has left at the far side.
    Steps(44);
    EXPECT_GT(car->GetTransform()->Position().z, 4.f);
    EXPECT_EQ(gateLog->triggerEnters, 2);
    // The car's object hears for both colliders of its body, its own and the child's.
    EXPECT_EQ(carLog->triggerEnters, 2);
    EXPECT_EQ(gateLog->triggerExits, 0);
    EXPECT_EQ(gateLog->triggerOthers.front(), nose);
    EXPECT_EQ(carLog->triggerOthers.front(), gate);
    // Triggers do not push.
    EXPECT_NEAR(body->Velocity().z, 5.f, 1e-3f);

    // After 10.4 m in all, both are out: the rear of the car's box clears the gate's far face at
    // 5.5 after 6 m.
    Steps(60);
    EXPECT_EQ(gateLog->triggerEnters, 2);
    EXPECT_EQ(gateLog->triggerExits, 2);
    EXPECT_EQ(carLog->triggerExits, 2);
    EXPECT_EQ(carLog->collisionEnters, 0);
}

TEST_F(PhysicsContactTest, StaticTriggerIgnoresStaticCollidersAndLeaversEndSilently) {
    auto* zone = Box("zone", Vector3::Zero(), {3, 3, 3});
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->GetSceneObject()->AddComponent<ContactLog>();
    // Inside the zone like the ball, but without a body, so the count of 1 below is the ball
    // alone.
    Box("wall", {0, -1, 0});
    auto* ball = Make("ball");
    ball->GetTransform()->SetPosition({0, 1, 0});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>()->SetUseGravity(false);
    Steps(3);
    EXPECT_EQ(zoneLog->triggerEnters, 1);
    EXPECT_EQ(zoneLog->triggerOthers.front()->Name(), "ball");

    ball->SetActive(false);
    Steps(3);
    // Deactivating the ball takes it away without an exit notice, so a log's exits need not match
    // its enters.
    EXPECT_EQ(zoneLog->triggerExits, 0);
    ball->SetActive(true);
    Steps(3);
    // Coming back while still inside the zone counts as a fresh enter.
    EXPECT_EQ(zoneLog->triggerEnters, 2);
}

TEST_F(PhysicsContactTest, BodiesRestOnAMeshFloor) {
    Mesh* floor = runtime->CreateAsset<Mesh>("floor");
    // Wound clockwise as seen from above, so the faces look up toward the ball.
    floor->SetVertices({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}});
    floor->SetTriangles({0, 1, 2, 0, 2, 3});
    auto* ground = Make("ground");
    ground->AddComponent<MeshCollider>()->SetSharedMesh(floor);
    auto* groundLog = ground->AddComponent<ContactLog>();
    auto* ball = Make("ball");
    ball->GetTransform()->SetPosition({1, 2, 1});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    Steps(150);
    EXPECT_NEAR(ball->GetTransform()->Position().y, 0.5f, 0.02f);
    // The ball comes down at x = z = 1, right on the edge the two triangles share, and still makes
    // a single contact.
    EXPECT_EQ(groundLog->collisionEnters, 1);
}

TEST_F(PhysicsContactTest, KinematicTriggerSensesStaticColliders) {
    Box("post", {0, 0, 5});
    auto* sensor = Box("sensor", {0, 0, 0});
    sensor->SetIsTrigger(true);
    // The body, though kinematic, is what lets this trigger notice a static post; two static
    // colliders raise no notice.
    Body(sensor)->SetIsKinematic(true);
    auto* log = sensor->GetSceneObject()->AddComponent<ContactLog>();
    for (int i = 0; i < 100; ++i) {
        // 100 steps of 0.1 m carry the sensor from z = 0 to 10. It overlaps the post between about
        // 4 and 6, which makes one enter and one exit.
        sensor->GetTransform()->Translate({0, 0, 0.1f}, Space::World);
        Steps(1);
    }
    EXPECT_EQ(log->triggerEnters, 1);
    EXPECT_EQ(log->triggerExits, 1);
}

TEST_F(PhysicsContactTest, DisabledBehavioursStillHearContacts) {
    SetUpDrop();
    // Contact notices go by the object and not by the behaviour's enabled state, so the log must
    // still count the landing.
    crateLog->SetEnabled(false);
    Steps(100);
    EXPECT_EQ(crateLog->collisionEnters, 1);
}

TEST_F(PhysicsContactTest, KinematicBodyMovedByItsTransformPushesADynamicBody) {
    auto* pusher = Box("pusher", {-2, 0, 0});
    auto* pusherBody = Body(pusher);
    pusherBody->SetIsKinematic(true);
    auto* pusherLog = pusher->GetSceneObject()->AddComponent<ContactLog>();
    auto* crate = Box("crate", {0, 0, 0});
    auto* crateBody = Body(crate);
    crateBody->SetUseGravity(false);

    for (int i = 0; i < 60; ++i) {
        pusher->GetTransform()->Translate({0.05f, 0, 0}, Space::World);
        Steps(1);
    }
    float pusherX = pusher->GetTransform()->Position().x;
    EXPECT_NEAR(pusherX, 1.f, 1e-4f);
    // Two 1 m boxes side by side have centres 1 m apart; 0.9 allows for slight overlap.
    EXPECT_GT(crate->GetTransform()->Position().x, pusherX + 0.9f);
    EXPECT_GT(crateBody->Velocity().x, 1.f);
    // The pusher's velocity is worked out from how far its transform moved in a step: 0.05 m in
    // 0.02 s is 2.5 m/s. That is what passes motion on to the crate.
    EXPECT_NEAR(pusherBody->Velocity().x, 0.05f / dt(), 1e-2f);
    EXPECT_EQ(pusherLog->collisionEnters, 1);
}

TEST_F(PhysicsContactTest, KinematicMovePositionSweepsToTheTarget) {
    auto* pusher = Box("pusher", {-2, 0, 0});
    auto* pusherBody = Body(pusher);
    pusherBody->SetIsKinematic(true);
    auto* crateBody = Body(Box("crate", {0, 0, 0}));
    crateBody->SetUseGravity(false);
    for (int i = 1; i <= 40; ++i) {
        // Each target is computed from the counter rather than from the current position: the 40th
        // is -2 + 0.05 * 40 = 0. One step must run per target for the pusher to sweep through
        // them.
        pusherBody->MovePosition({-2 + 0.05f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->GetTransform()->Position().x, 0.f, 1e-4f);
    EXPECT_GT(crateBody->Velocity().x, 1.f);
}

} // namespace
