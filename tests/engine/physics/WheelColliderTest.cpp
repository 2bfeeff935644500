/*
 * Checks the wheel suspension, ground detection, brakes, motor and steering on a small cart. Cart
 * builds the body and hangs four wheels on child objects, and must run before a test touches the
 * wheels array, which holds null until then. The tests let the cart settle for some steps, change
 * the wheels' settings and judge the result by pose, speed and grounded state.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/WheelCollider.h"

using namespace Engine;
using namespace PhysicsTestSupport;

namespace {

// A 1,000 kg slab on four wheels (radius 0.3, suspension 0.2, 40,000 N/m springs).
class WheelColliderTest : public PhysicsTest {
protected:
    Rigidbody* Cart(Vector3 position) {
        auto* shell = Box("cart", position, {1.6f, 0.3f, 3.f});
        shell->SetCenter({0.f, 0.4f, 0.f});
        auto* body = Body(shell);
        body->SetMass(1000.f);
        // Entries 0 and 1 are the front pair at +z, 2 and 3 the rear pair; the steering test
        // relies on this. The mounts sit at y = 0.2, just below the shell, whose underside is at
        // 0.25.
        const Vector3 mounts[4] = {{-0.7f, 0.2f, 1.2f}, {0.7f, 0.2f, 1.2f}, {-0.7f, 0.2f, -1.2f}, {0.7f, 0.2f, -1.2f}};
        for (int i = 0; i < 4; ++i) {
            auto* mount = Make("wheel", shell->GetSceneObject());
            mount->GetTransform()->SetLocalPosition(mounts[i]);
            wheels[i] = mount->AddComponent<WheelCollider>();
            wheels[i]->SetRadius(0.3f);
            wheels[i]->SetSuspensionDistance(0.2f);
            wheels[i]->SetSpring(40000.f);
            wheels[i]->SetDamper(4000.f);
        }
        return body;
    }
    int Grounded() const {
        int n = 0;
        for (auto* w : wheels) n += w->IsGrounded();
        return n;
    }
    WheelCollider* wheels[4] = {};
};

TEST_F(WheelColliderTest, SpringsCarryTheBodyCompressedByItsWeight) {
    Box("ground", {0.f, -0.5f, 0.f}, {50.f, 1.f, 50.f});
    auto* body = Cart({0.f, 0.4f, 0.f});
    Steps(150);
    EXPECT_EQ(Grounded(), 4);
    EXPECT_EQ(wheels[0]->AttachedRigidbody(), body);
    // Each spring carries a quarter of the weight, 2452.5 N, and so is pressed in by 2452.5 /
    // 40000, about 0.061.
    float expected = 1000.f * 9.81f / 4.f / 40000.f;
    for (auto* w : wheels) {
        Vector3 centre;
        Quaternion rotation;
        w->GetWorldPose(centre, rotation);
        // A standing wheel's centre is one radius above the ground.
        EXPECT_NEAR(centre.y, 0.3f, 0.005f);
        EXPECT_NEAR(0.2f - Vector3::Distance(centre, w->GetTransform()->Position()), expected, 0.005f);
        EXPECT_NEAR(w->SuspensionForce(), 1000.f * 9.81f / 4.f, 50.f);
    }
    EXPECT_NEAR(body->Velocity().Magnitude(), 0.f, 0.01f);
}

TEST_F(WheelColliderTest, RaysSeeNeitherTheBodyItselfNorTriggersAndWheelsHangFree) {
    auto* body = Cart({0.f, 5.f, 0.f});
    body->SetUseGravity(false);
    // The wheels reach down to y = 4.7, through the body's own collider and a trigger.
    Box("skirt", {0.f, 5.f, 0.f}, {3.f, 0.1f, 4.f}, body->GetSceneObject());
    Box("mist", {0.f, 4.9f, 0.f}, {4.f, 0.1f, 5.f})->SetIsTrigger(true);
    Steps(2);
    EXPECT_EQ(Grounded(), 0);
    Vector3 centre;
    Quaternion rotation;
    wheels[0]->GetWorldPose(centre, rotation);
    // With nothing to stand on, the suspension hangs at its full length of 0.2.
    EXPECT_NEAR(Vector3::Distance(centre, wheels[0]->GetTransform()->Position()), 0.2f, 1e-4f);

    // The shelf's top is at 4.75, above the wheels' lowest point of 4.7, so the next step has to
    // find all four grounded.
    Box("shelf", {0.f, 4.7f, 0.f}, {4.f, 0.1f, 5.f});
    Steps(1);
    EXPECT_EQ(Grounded(), 4);
    wheels[0]->SetEnabled(false);
    Steps(1);
    EXPECT_FALSE(wheels[0]->IsGrounded());
    // Disabling a wheel also detaches it from the body, and the other three keep their contact.
    EXPECT_EQ(wheels[0]->AttachedRigidbody(), nullptr);
    EXPECT_EQ(Grounded(), 3);
}

TEST_F(WheelColliderTest, BrakesHoldOnASlopeThatTheFreeWheelsRollDown) {
    auto* slope = Box("slope", Vector3::Zero(), {40.f, 1.f, 40.f});
    slope->GetTransform()->SetRotation(Quaternion::AngleAxis(-8.f, Vector3::Right()));
    // Must follow the rotation, because Up() depends on it. Sinking the slab by half its thickness
    // brings the tilted top face through the origin.
    slope->GetTransform()->SetPosition(slope->GetTransform()->Up() * -0.5f);
    auto* body = Cart({0.f, 0.45f, 0.f});
    body->GetTransform()->SetRotation(Quaternion::AngleAxis(-8.f, Vector3::Right()));
    for (auto* w : wheels) w->SetBrakeTorque(1500.f);
    Steps(100);
    // Taken after 100 steps of settling, so that the suspension's first movement isn't counted as
    // sliding.
    Vector3 held = body->GetTransform()->Position();
    Steps(100);
    EXPECT_NEAR(Vector3::Distance(body->GetTransform()->Position(), held), 0.f, 0.02f);
    for (auto* w : wheels) w->SetBrakeTorque(0.f);
    Steps(100);
    // Downhill is toward -z here.
    EXPECT_LT(body->GetTransform()->Position().z, held.z - 1.f);
    EXPECT_LT(wheels[0]->Rpm(), -10.f);
    EXPECT_EQ(Grounded(), 4);
}

TEST_F(WheelColliderTest, MotorTorquePushesAlongTheWheelAndSteeringTurnsIt) {
    Box("ground", {0.f, -0.5f, 0.f}, {200.f, 1.f, 200.f});
    auto* body = Cart({0.f, 0.4f, 0.f});
    Steps(50);
    for (auto* w : wheels) w->SetMotorTorque(300.f);
    Steps(50);
    // Four wheels with 300 of torque at radius 0.3 push with up to 4000 N, or 4 m/s^2 on 1,000 kg.
    // Over one second the bound of 1.5 leaves ample room for losses.
    EXPECT_GT(body->Velocity().z, 1.5f);
    EXPECT_NEAR(body->Velocity().x, 0.f, 0.05f);
    EXPECT_GT(wheels[3]->Rpm(), 0.f);
    wheels[0]->SetSteerAngle(20.f);
    wheels[1]->SetSteerAngle(20.f);
    Steps(50);
    EXPECT_GT(body->GetTransform()->EulerAngles().y, 5.f);
    EXPECT_LT(body->GetTransform()->EulerAngles().y, 90.f);
    Vector3 centre;
    Quaternion rotation;
    wheels[0]->GetWorldPose(centre, rotation);
    // Measures the axle, which rolling doesn't turn. Unsteered it stands 90 degrees from the
    // body's forward, so what is left after subtracting 90 is the steer angle.
    EXPECT_NEAR(Vector3::SignedAngle(body->GetTransform()->Forward(), rotation * Vector3::Right(), Vector3::Up()) - 90.f,
                20.f, 1.f);
}

} // namespace
