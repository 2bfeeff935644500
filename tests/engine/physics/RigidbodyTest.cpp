/*
 * Checks how a Rigidbody answers forces, gravity, drag, constraints, sleep and direct moves, and
 * how it stays in step with transforms and colliders. Tests build a body, change it, advance by
 * fixed steps of 0.02 s and compare with values worked out by hand. Velocity changes, poses,
 * waking and enabling are expected to show at once, while motion and destruction are read after a
 * step. RigidbodyTest supplies a crate free of outside influences, and ForceModeTest reuses it for
 * a table of force modes.
 */
#include "PhysicsTestSupport.h"

#include "TestSupport/CaseName.h"

using namespace Engine;
using namespace PhysicsTestSupport;

namespace {

using TestSupport::PrintTo;

class RigidbodyTest : public PhysicsTest {
protected:
    // Gravity and angular drag are switched off so that what the test applies is what changes the
    // velocity. The unequal sides give each axis its own inertia. The collider is kept in crate
    // for reaching the transform.
    Rigidbody* FloatingCrate(float mass = 2.f) {
        crate = Box("crate", Vector3::Zero(), {1, 2, 3});
        auto* body = Body(crate);
        body->SetUseGravity(false);
        body->SetAngularDrag(0.f);
        body->SetMass(mass);
        return body;
    }
    // Null until FloatingCrate runs; another call replaces it.
    BoxCollider* crate = nullptr;
};

struct ForceCase {
    const char* name;
    ForceMode mode;
    float amount;
    float expectedSpeed; // after one 0.02 s step, mass 2
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OneStepChangesVelocityAsTheModeSays) {
    auto [name, mode, amount, expected] = GetParam();
    auto* body = FloatingCrate(2.f);
    Steps(1);
    body->AddForce({0, 0, amount}, mode);
    Steps(1);
    EXPECT_NEAR(body->Velocity().z, expected, 1e-4f);
    EXPECT_NEAR(body->Velocity().x, 0.f, 1e-6f);
    // Forces last one step; velocity changes stay.
    Steps(1);
    EXPECT_NEAR(body->Velocity().z, expected, 1e-4f);
    // The new velocity already applies in the step that receives the force, so two steps count.
    // For Force the speed is 1, giving 1 * 2 * 0.02 = 0.04.
    EXPECT_NEAR(crate->GetTransform()->Position().z, expected * 2.f * dt(), 1e-4f);
}

// Force and Impulse divide by the mass of 2, the other two modes don't. Force and Acceleration are
// scaled by the step time: 100 * 0.02 / 2 = 1 against 100 * 0.02 = 2.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 100.f, 100.f * 0.02f / 2.f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 100.f, 100.f * 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 3.f, 1.5f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 3.f, 3.f}),
                         TestSupport::CaseName());

TEST_F(RigidbodyTest, TorqueModesAndOffCentreForcesTurnTheEngineWay) {
    auto* body = FloatingCrate(2.f);
    Steps(1);
    // Box 1 x 2 x 3, mass 2: inertia about Y is m (x^2 + z^2) / 12.
    float inertiaY = 2.f * (1.f + 9.f) / 12.f;
    // The inertia is 2 * 10 / 12 = 1.667, so a unit impulse gives 0.6 rad/s.
    body->AddTorque({0, 1.f, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(body->AngularVelocity().y, 1.f / inertiaY, 1e-3f);
    // Takes back exactly that 0.6 rad/s without regard to inertia, while the acceleration about z
    // adds 5 * 0.02 = 0.1 in the same step.
    body->AddTorque({0, -1.f / inertiaY, 0}, ForceMode::VelocityChange);
    body->AddTorque({0, 0, 5.f}, ForceMode::Acceleration);
    Steps(1);
    EXPECT_NEAR(body->AngularVelocity().y, 0.f, 1e-3f);
    EXPECT_NEAR(body->AngularVelocity().z, 5.f * dt(), 1e-4f);

    // Pushing the top of a resting body to the right tips its up axis to the right.
    auto* other = Body(Box("post", {10, 0, 0}));
    other->SetUseGravity(false);
    Steps(1);
    // The push acts 0.5 above the centre, so its torque is (0, 0.5, 0) x (1, 0, 0) = (0, 0, -0.5).
    // That is why the spin about z is expected to be negative while the body also drifts right.
    other->AddForceAtPosition({1, 0, 0}, {10, 0.5f, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_GT(other->Velocity().x, 0.f);
    EXPECT_LT(other->AngularVelocity().z, 0.f);
    EXPECT_GT(other->GetTransform()->Up().x, 0.01f);
    EXPECT_GT(other->GetTransform()->Position().x, 10.f);
}

TEST_F(RigidbodyTest, GravityDragAndConstraints) {
    auto* falling = Body(Box("falling", {0, 100, 0}));
    auto* floating = Body(Box("floating", {5, 100, 0}));
    floating->SetUseGravity(false);
    auto* pinned = Body(Box("pinned", {10, 100, 0}));
    pinned->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    auto* slowed = Body(Box("slowed", {15, 100, 0}));
    slowed->SetUseGravity(false);
    // Drag 2 keeps 1 - 2 * 0.02 = 0.96 of the speed in a step, which leaves about 1.3 of the 10
    // after 50 steps.
    slowed->SetDrag(2.f);
    slowed->SetVelocity({10, 0, 0});

    Steps(50);
    EXPECT_NEAR(falling->Velocity().y, -9.81f, 1e-3f);
    // Stepwise integration falls a little farther than the exact 4.905: 9.81 * 0.02^2 * (50 * 51 /
    // 2) is about 5.0. The tolerance covers the difference.
    EXPECT_NEAR(falling->GetTransform()->Position().y, 100.f - 9.81f * 0.5f, 0.15f);
    EXPECT_EQ(floating->GetTransform()->Position(), Vector3(5, 100, 0));
    EXPECT_NEAR(pinned->GetTransform()->Position().y, 100.f, 1e-5f);
    // Each step keeps 1 - drag * dt of the velocity.
    EXPECT_NEAR(slowed->Velocity().x, 10.f * std::pow(1.f - 2.f * dt(), 50.f), 1e-3f);

    // Removing gravity stops the acceleration but not the fall, so the speed must hold.
    Physics::SetGravity({0, 0, 0});
    Vector3 before = falling->Velocity();
    Steps(5);
    EXPECT_NEAR(falling->Velocity().y, before.y, 1e-4f);
}

TEST_F(RigidbodyTest, TransformTeleportsADynamicBodyAndPoseApiMovesBoth) {
    auto* body = FloatingCrate();
    body->SetVelocity({1, 0, 0});
    Steps(10);
    // Writing to the transform moves the body but keeps its velocity, so one step later x is 1 *
    // dt from the new place.
    crate->GetTransform()->SetPosition({0, 20, 0});
    Steps(1);
    EXPECT_NEAR(crate->GetTransform()->Position().y, 20.f, 1e-5f);
    EXPECT_NEAR(crate->GetTransform()->Position().x, dt(), 1e-5f);

    // No step follows before the checks: the pose setters must update body and transform
    // immediately.
    body->SetPosition({3, 4, 5});
    body->SetRotation(Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(crate->GetTransform()->Position(), Vector3(3, 4, 5));
    EXPECT_EQ(body->Position(), Vector3(3, 4, 5));
    EXPECT_EQ(body->Rotation(), Quaternion::Euler(0, 45, 0));
    body->AddRelativeForce({1, 0, 0}, ForceMode::VelocityChange);
    // The force is given in the body's own axes. Turned by 45 degrees it becomes about (0.707, 0,
    // -0.707), added to the earlier (1, 0, 0).
    Vector3 expected = Vector3(1, 0, 0) + Quaternion::Euler(0, 45, 0) * Vector3(1, 0, 0);
    EXPECT_NEAR(body->Velocity().x, expected.x, 1e-5f);
    EXPECT_NEAR(body->Velocity().z, expected.z, 1e-5f);
}

TEST_F(RigidbodyTest, CentreOfMassFollowsTheCollidersOrTheCaller) {
    auto* root = Make("dumbbell");
    auto* body = root->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* big = root->AddComponent<BoxCollider>();
    big->SetCenter({-1, 0, 0});
    big->SetSize({2, 2, 2});
    Box("small", {1, 0, 0}, Vector3::One(), root);
    // Volumes 8 and 1.
    EXPECT_NEAR(body->CenterOfMass().x, (-8.f + 1.f) / 9.f, 1e-5f);
    body->SetCenterOfMass({0.25f, 0, 0});
    // The world centre of mass must follow the move: 0.25 stays in x and z becomes 10.
    root->GetTransform()->SetPosition({0, 0, 10});
    Steps(1);
    EXPECT_EQ(body->CenterOfMass(), Vector3(0.25f, 0, 0));
    EXPECT_EQ(body->WorldCenterOfMass(), Vector3(0.25f, 0, 10));
    // The shapes stay where the transforms put them.
    EXPECT_TRUE(Physics::Raycast(Vector3(1, 5, 10), Vector3::Down()));
    // The big box covers x from -2 to 0, so this ray hits near its edge and would miss if the
    // shapes had shifted with the custom centre of mass.
    EXPECT_TRUE(Physics::Raycast(Vector3(-1.9f, 5, 10), Vector3::Down()));
    // Drops the caller's value and returns to the one weighted by collider volume.
    body->ResetCenterOfMass();
    EXPECT_NEAR(body->CenterOfMass().x, -7.f / 9.f, 1e-5f);
}

TEST_F(RigidbodyTest, SleepWakeAndRest) {
    // Has no body, so it stays put. Its top is at y = 0, exactly where the crate's underside
    // starts.
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    auto* body = Body(Box("crate", {0, 0.5f, 0}));
    Steps(1);
    EXPECT_FALSE(body->IsSleeping());
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    // Resting on the ground it falls asleep by itself.
    Steps(200);
    EXPECT_TRUE(body->IsSleeping());
    body->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    // The velocity change must wake the body by itself, before any further step.
    EXPECT_FALSE(body->IsSleeping());
}

TEST_F(RigidbodyTest, ComponentsJoinAndLeaveTheWorld) {
    auto* wall = Box("wall", {0, 0, 5});
    auto hits = [] { return Physics::Raycast(Vector3::Zero(), Vector3::Forward(), 100.f); };
    EXPECT_TRUE(hits());
    wall->SetEnabled(false);
    EXPECT_FALSE(hits());
    // A disabled collider reports bounds of zero size.
    EXPECT_EQ(wall->Bounds().Size(), Vector3::Zero());
    wall->SetEnabled(true);
    EXPECT_TRUE(hits());
    EXPECT_EQ(wall->Bounds().center, Vector3(0, 0, 5));
    wall->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(hits());
    wall->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(hits());

    // A destroyed body leaves its collider behind as a static one.
    auto* body = Body(wall);
    Steps(5);
    EXPECT_LT(wall->GetTransform()->Position().y, 0.f);
    Object::Destroy(body);
    // The destruction is given a step to take effect before the resting height is read; from then
    // on the height must not change at all.
    Steps(1);
    float y = wall->GetTransform()->Position().y;
    Steps(5);
    EXPECT_EQ(wall->GetTransform()->Position().y, y);
    EXPECT_EQ(wall->AttachedRigidbody(), nullptr);
    // Casting at the height reached during the fall shows that the collider is still in the world,
    // at its new place.
    EXPECT_TRUE(Physics::Raycast(Vector3(0, y, 0), Vector3::Forward(), 100.f));

    Object::Destroy(wall->GetSceneObject());
    Steps(1);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, y, 0), Vector3::Forward(), 100.f));
}

TEST_F(RigidbodyTest, ChildCollidersRideWithTheBodyAndFollowLocalMoves) {
    auto* root = Make("cart");
    auto* body = root->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    root->AddComponent<BoxCollider>();
    auto* flag = Box("flag", {0, 2, 0}, {0.2f, 0.2f, 0.2f}, root);
    body->SetVelocity({0, 0, 5});
    Steps(50);
    Vector3 at = flag->GetTransform()->Position();
    EXPECT_NEAR(at.z, 5.f, 1e-3f);
    RaycastHit hit;
    // Cast at the flag's own height, well above the cart's box, so a hit proves that the child
    // shape travelled with the body.
    ASSERT_TRUE(Physics::Raycast(at + Vector3(5, 0, 0), Vector3::Left(), hit));
    EXPECT_EQ(hit.collider, flag);

    // A local move of a child has to reach the body's collision shape as well, without any change
    // to the body.
    flag->GetTransform()->SetLocalPosition({0, 3, 0});
    Steps(1);
    ASSERT_TRUE(Physics::Raycast(flag->GetTransform()->Position() + Vector3(5, 0, 0), Vector3::Left(), hit));
    EXPECT_EQ(hit.collider, flag);
}

TEST_F(RigidbodyTest, InstantiatedBodiesKeepTheirSettings) {
    auto* body = FloatingCrate(7.f);
    body->SetDrag(0.5f);
    body->SetIsKinematic(true);
    auto* copy = SceneObject::Instantiate(body, nullptr);
    EXPECT_EQ(copy->Mass(), 7.f);
    EXPECT_EQ(copy->Drag(), 0.5f);
    EXPECT_TRUE(copy->IsKinematic());
    // The copy needs its own simulation body; sharing one would tie the two objects' motion
    // together.
    EXPECT_NE(copy->BulletBody(), body->BulletBody());
    EXPECT_EQ(copy->GetComponent<BoxCollider>()->Size(), Vector3(1, 2, 3));
    // The copied collider must refer to the copied body, not to the source.
    EXPECT_EQ(copy->GetComponent<BoxCollider>()->AttachedRigidbody(), copy);
}

TEST_F(RigidbodyTest, InterpolationPlacesTheTransformBetweenSteps) {
    auto* body = FloatingCrate();
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    body->SetVelocity({1, 0, 0});
    Steps(1);
    // Frames of a quarter step: the transform moves smoothly a step behind the body.
    float last = crate->GetTransform()->Position().x;
    // Eight quarter frames make two full physics steps. In each frame the drawn position may not
    // go back or pass the body.
    for (int i = 0; i < 8; ++i) {
        Step(dt() / 4.f);
        float x = crate->GetTransform()->Position().x;
        EXPECT_GE(x, last - 1e-6f);
        EXPECT_LE(x, body->Position().x + 1e-6f);
        last = x;
    }
    EXPECT_LT(last, body->Position().x);
    // At 1 m/s the body covers dt in a step, so the transform may lag by no more than that.
    EXPECT_GT(last, body->Position().x - dt() - 1e-5f);
}

} // namespace
