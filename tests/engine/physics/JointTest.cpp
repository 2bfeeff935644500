/*
 * Checks hinge and fixed joints by running physics steps and reading back angles, poses and break
 * notices. One helper hangs a door on a hinge with limits of 0 to 80 degrees, and motor, spring
 * and moving-frame tests drive that same door. The fixed joint tests cover breaking, holding two
 * bodies together and letting go when a body or the joint leaves the world. Steps are 0.02 s long,
 * so 50 of them make a second, and the waits are chosen from that.
 */
#include "PhysicsTestSupport.h"

#include "TestSupport/CaseName.h"

#include <vector>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/IJointBreakHandler.h"

using namespace Engine;
using namespace PhysicsTestSupport;

namespace {

using TestSupport::PrintTo;

// Records the break notices of its object, and whether the joint was still there for them.
struct BreakLog : Behaviour, IJointBreakHandler {
    std::vector<float> forces;
    Ref<Joint> joint;
    // Stays false until a notice arrives, so a test must also check that one did before reading
    // anything into it.
    bool jointPresentAtNotice = false;
    void OnJointBreak(float breakForce) override {
        forces.push_back(breakForce);
        // Looked up at the moment of the notice, since the reference reads as null once the joint
        // is destroyed.
        jointPresentAtNotice = joint.Get() != nullptr;
    }
};

class JointTest : public PhysicsTest {
protected:
    // A 1 x 2 x 0.1 door of 20 kg whose hinge is its left edge, upright.
    HingeJoint* Door(Rigidbody* frame = nullptr) {
        door = Body(Box("door", {0.5f, 1.f, 0.f}, {1.f, 2.f, 0.1f}));
        door->SetMass(20.f);
        auto* hinge = door->GetSceneObject()->AddComponent<HingeJoint>();
        // In the door's own space: the box is centred at x = 0.5, so half a metre to the left puts
        // the hinge line at x = 0.
        hinge->SetAnchor({-0.5f, 0.f, 0.f});
        hinge->SetAxis(Vector3::Up());
        // Without a frame the hinge hangs on the world itself.
        hinge->SetConnectedBody(frame);
        JointLimits limits;
        limits.min = 0.f;
        limits.max = 80.f;
        hinge->SetLimits(limits);
        hinge->SetUseLimits(true);
        return hinge;
    }
    static void Drive(HingeJoint* hinge, float velocity, float force) {
        // Starts from the hinge's present motor, so settings other than speed and force are
        // carried over.
        JointMotor motor = hinge->Motor();
        motor.targetVelocity = velocity;
        motor.force = force;
        hinge->SetMotor(motor);
        hinge->SetUseMotor(true);
    }
    Rigidbody* door = nullptr;
};

TEST_F(JointTest, MotorSwingsADoorOpenToItsLimitWhereItStaysAndBackShut) {
    auto* hinge = Door();
    Steps(1);
    EXPECT_NEAR(hinge->Angle(), 0.f, 0.5f);
    Drive(hinge, 90.f, 500.f);
    Steps(25);
    // Half a second at 90 degrees per second: about half way, turning the AngleAxis way.
    float halfway = hinge->Angle();
    // The ideal is 45 degrees; the wide band leaves room for the door to get up to speed.
    EXPECT_GT(halfway, 25.f);
    EXPECT_LT(halfway, 60.f);
    EXPECT_NEAR(hinge->Velocity(), 90.f, 15.f);
    Quaternion expected = Quaternion::AngleAxis(halfway, Vector3::Up());
    // A quaternion and its negative are the same rotation, hence the absolute value. Above 0.999
    // means within about 5 degrees.
    EXPECT_GT(Mathf::Abs(Quaternion::Dot(door->GetTransform()->Rotation(), expected)), 0.999f);
    // The free edge swung the AngleAxis way about the hinge line.
    Vector3 edge = door->GetTransform()->TransformPoint({0.5f, 0.f, 0.f});
    // Built independently of the door's pose: the hinge point at (0, 1, 0) plus the 1 m arm turned
    // by the measured angle.
    Vector3 expectedEdge = Vector3(0.f, 1.f, 0.f) + expected * Vector3::Right();
    EXPECT_NEAR((edge - expectedEdge).Magnitude(), 0.f, 0.02f);

    Steps(100);
    EXPECT_NEAR(hinge->Angle(), 80.f, 2.f);
    Steps(50);
    EXPECT_NEAR(hinge->Angle(), 80.f, 2.f);
    // The motor is still pushing, so this shows the limit holding against it rather than a door
    // that has merely run down.
    EXPECT_NEAR(hinge->Velocity(), 0.f, 2.f);
    // The hinge line itself never moved, nor did gravity pull the door down.
    EXPECT_NEAR((door->GetTransform()->TransformPoint({-0.5f, 0.f, 0.f}) - Vector3(0.f, 1.f, 0.f)).Magnitude(), 0.f,
                0.01f);

    Drive(hinge, -90.f, 500.f);
    // Three seconds at 90 degrees per second are far more than the 80 degrees back, so it is the
    // lower limit that stops the door at 0.
    Steps(150);
    EXPECT_NEAR(hinge->Angle(), 0.f, 2.f);
}

TEST_F(JointTest, FreeDoorSwingsWithinItsLimitsAndSpringPullsToTarget) {
    auto* hinge = Door();
    door->SetUseGravity(false);
    // With gravity and drag gone, only the hinge can change the swing.
    door->SetAngularDrag(0.f);
    Steps(1);
    // 3 radians per second is about 172 degrees, so a free door would be near -103 degrees after
    // the 0.6 s that follow.
    door->SetAngularVelocity({0.f, -3.f, 0.f});
    Steps(30);
    EXPECT_GT(hinge->Angle(), -2.f);

    JointSpring spring;
    spring.spring = 5.f;
    spring.damper = 2.f;
    spring.targetPosition = 40.f;
    hinge->SetSpring(spring);
    hinge->SetUseSpring(true);
    // Five seconds give the damped spring time to settle on its target, which lies inside the
    // limits.
    Steps(250);
    EXPECT_NEAR(hinge->Angle(), 40.f, 3.f);
}

TEST_F(JointTest, HingeToAMovingBodyKeepsItsAngleRelativeToThatBody) {
    auto* frame = Body(Box("frame", {0.f, 1.f, -1.f}, {0.2f, 2.f, 0.2f}));
    frame->SetUseGravity(false);
    // Kinematic, so the door's weight and the motor's reaction cannot turn the frame; only
    // MoveRotation does.
    frame->SetIsKinematic(true);
    auto* hinge = Door(frame);
    Drive(hinge, 60.f, 500.f);
    Steps(200);
    EXPECT_NEAR(hinge->Angle(), 80.f, 2.f);
    // Turning the frame carries the open door along.
    frame->MoveRotation(Quaternion::AngleAxis(30.f, Vector3::Up()));
    Steps(50);
    EXPECT_NEAR(hinge->Angle(), 80.f, 2.f);
    float yaw = door->GetTransform()->EulerAngles().y;
    // The frame's 30 degrees plus the hinge's 80 give the yaw in the world.
    EXPECT_NEAR(yaw, 110.f, 3.f);
}

// One way to break a joint. The limit that is not under test is infinite, so only the other can be
// what gave way.
struct BreakCase {
    const char* name;
    float breakForce, breakTorque;
    Vector3 force, torque; // applied for one step
};

class JointBreakTest : public JointTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(JointBreakTest, BreaksOnceAndIsGoneAtTheEndOfTheFrame) {
    const BreakCase& c = GetParam();
    auto* body = Body(Box("plate", {0.f, 2.f, 0.f}, {0.5f, 0.3f, 0.05f}));
    body->SetMass(1.f);
    auto* joint = body->GetSceneObject()->AddComponent<FixedJoint>();
    joint->SetBreakForce(c.breakForce);
    joint->SetBreakTorque(c.breakTorque);
    auto* log = body->GetSceneObject()->AddComponent<BreakLog>();
    log->joint = joint;
    // Reads as false once the joint is destroyed. The plain pointer must not be used after the
    // step that breaks it.
    Ref<FixedJoint> ref = joint;
    Steps(30);
    // Its own weight does not break it.
    ASSERT_TRUE(ref);
    EXPECT_TRUE(log->forces.empty());
    EXPECT_NEAR(body->GetTransform()->Position().y, 2.f, 0.01f);
    // The joint carries the plate's weight: 1 kg at 9.81 m/s².
    EXPECT_NEAR(joint->CurrentForce().y, 9.81f, 0.5f);

    // Force and torque are only queued here and act in the step below, each loading past its
    // limit: 2000 against 100, or 500 against 50.
    body->AddForce(c.force);
    body->AddTorque(c.torque);
    Steps(1);
    ASSERT_EQ(log->forces.size(), 1u);
    // Shows the order within the frame: the notice comes while the joint still exists, and its
    // removal follows before the step returns.
    EXPECT_TRUE(log->jointPresentAtNotice);
    EXPECT_FALSE(ref);
    EXPECT_EQ(body->GetSceneObject()->GetComponent<FixedJoint>(), nullptr);
    // Free now: it falls, and no further notice comes.
    Steps(20);
    EXPECT_LT(body->GetTransform()->Position().y, 1.8f);
    EXPECT_EQ(log->forces.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Limits, JointBreakTest,
                         ::testing::Values(BreakCase{"Force", 100.f, Mathf::Infinity, {0.f, -2000.f, 0.f}, {}},
                                           BreakCase{"Torque", Mathf::Infinity, 50.f, {}, {0.f, 0.f, 500.f}}),
                         TestSupport::CaseName());

TEST_F(JointTest, BreakNoticeCarriesTheForceThatBrokeIt) {
    auto* body = Body(Box("plate", {0.f, 2.f, 0.f}));
    auto* joint = body->GetSceneObject()->AddComponent<FixedJoint>();
    joint->SetBreakForce(100.f);
    auto* log = body->GetSceneObject()->AddComponent<BreakLog>();
    Steps(5);
    body->AddForce({0.f, -3000.f, 0.f});
    Steps(1);
    ASSERT_EQ(log->forces.size(), 1u);
    EXPECT_GT(log->forces[0], 100.f);
    // The notice must give the load that broke the joint, close to the 3000 applied, and not the
    // limit of 100 it passed.
    EXPECT_NEAR(log->forces[0], 3000.f, 300.f);
}

TEST_F(JointTest, FixedJointHoldsTwoBodiesTogether) {
    auto* a = Body(Box("a", {0.f, 5.f, 0.f}));
    auto* b = Body(Box("b", {1.5f, 5.f, 0.f}));
    a->SetUseGravity(false);
    b->SetUseGravity(false);
    // Connected where they stand, so the joint keeps b 1.5 m to the right of a.
    a->GetSceneObject()->AddComponent<FixedJoint>()->SetConnectedBody(b);
    Steps(1);
    // Only b is pushed and spun; whatever a does reaches it through the joint.
    b->AddForce({0.f, 0.f, 20.f}, ForceMode::Impulse);
    b->AddTorque({0.f, 0.3f, 0.f}, ForceMode::Impulse);
    Steps(50);
    Transform* ta = a->GetTransform();
    Transform* tb = b->GetTransform();
    EXPECT_GT(tb->Position().z, 2.f);
    // Both moved and turned as one (spinning, Bullet's joint gives by a few centimetres).
    EXPECT_GT(Mathf::Abs(Quaternion::Dot(ta->Rotation(), tb->Rotation())), 0.999f);
    // Seen from b, a must still be 1.5 m to the left, wherever the pair has gone.
    EXPECT_NEAR((tb->InverseTransformPoint(ta->Position()) - Vector3(-1.5f, 0.f, 0.f)).Magnitude(), 0.f, 0.06f);
    // Rules out an empty pass, since two bodies that had not turned at all would agree as well.
    EXPECT_GT(Quaternion::Angle(Quaternion::Identity(), tb->Rotation()), 20.f);
}

TEST_F(JointTest, JointLetsGoWhileItsConnectedBodyIsOutOfTheWorld) {
    auto* anchor = Body(Box("anchor", {0.f, 5.f, 0.f}));
    anchor->SetIsKinematic(true);
    auto* hanging = Body(Box("hanging", {0.f, 3.5f, 0.f}));
    auto* joint = hanging->GetSceneObject()->AddComponent<FixedJoint>();
    joint->SetConnectedBody(anchor);
    Steps(10);
    EXPECT_TRUE(joint->IsConnected());
    EXPECT_NEAR(hanging->GetTransform()->Position().y, 3.5f, 0.01f);

    anchor->SetEnabled(false);
    Steps(10);
    EXPECT_FALSE(joint->IsConnected());
    // Ten steps of free fall are 0.2 s, or about 0.2 m, which takes it just below this mark.
    EXPECT_LT(hanging->GetTransform()->Position().y, 3.3f);

    // Back in the world, the joint pulls the body back to where it hung.
    hanging->SetPosition({0.f, 3.5f, 0.f});
    // The speed gained in the fall has to go too, or the joint would take hold of a body already
    // moving down.
    hanging->SetVelocity(Vector3::Zero());
    anchor->SetEnabled(true);
    Steps(10);
    EXPECT_TRUE(joint->IsConnected());
    EXPECT_NEAR(hanging->GetTransform()->Position().y, 3.5f, 0.02f);

    // A destroyed body takes the joint's hold with it; the joint stays.
    Object::Destroy(anchor->GetSceneObject());
    Steps(20);
    EXPECT_FALSE(joint->IsConnected());
    // The joint belongs to the hanging object, so destroying the anchor's object ends the hold but
    // not the component.
    EXPECT_FALSE(joint->IsDestroyed());
    EXPECT_LT(hanging->GetTransform()->Position().y, 3.3f);
}

TEST_F(JointTest, DisabledOrDestroyedJointReleasesItsBody) {
    auto* body = Body(Box("held", {0.f, 3.f, 0.f}));
    auto* joint = body->GetSceneObject()->AddComponent<FixedJoint>();
    Steps(10);
    EXPECT_NEAR(body->GetTransform()->Position().y, 3.f, 0.01f);
    joint->SetEnabled(false);
    Steps(10);
    EXPECT_LT(body->GetTransform()->Position().y, 2.9f);
    joint->SetEnabled(true);
    // Later heights are compared with this one, taken after the fall and before the joint acts
    // again.
    float heldAt = body->GetTransform()->Position().y;
    Steps(10);
    // A new rest pose is not taken on enabling; it pulls back toward where it was first held.
    EXPECT_GT(body->GetTransform()->Position().y, heldAt - 0.05f);
    Object::Destroy(joint);
    Steps(20);
    // 0.4 s of free fall is nearly 0.8 m, so 0.3 leaves room for any height the joint had won
    // back.
    EXPECT_LT(body->GetTransform()->Position().y, heldAt - 0.3f);
}

} // namespace
