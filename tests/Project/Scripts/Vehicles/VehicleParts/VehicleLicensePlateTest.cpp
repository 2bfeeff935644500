/*
 * Drops a ball onto a licence plate fixed to a car and checks whether the plate holds or comes
 * off, depending on the global damage switch. The contact triggers the decision: with damage on,
 * the plate loses its joint and its parent and is deactivated after 30 s of scaled time. Time is
 * advanced in whole physics steps, since contacts arise there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Project/Scripts/Vehicles/Managers/VehicleDamageManager.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLicensePlate.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;
using Project::VehicleLicensePlate;
using Project::Vehicles::VehicleDamageManager;

namespace {

// A plate on a fixed joint to the back of a kinematic car, and a ball dropped onto it.
class VehicleLicensePlateTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        car = Make("Car");
        car->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
        auto* carBody = car->AddComponent<Rigidbody>();
        carBody->SetIsKinematic(true);
        auto* object = Make("Plate", car);
        // The car ends at z = -2 and the plate's near face is at -2.15, so the two boxes do not
        // touch and the ball provides the first contact.
        object->GetTransform()->SetPosition({0, 0, -2.2f});
        object->AddComponent<BoxCollider>()->SetSize({0.5f, 0.15f, 0.1f});
        body = object->AddComponent<Rigidbody>();
        joint = object->AddComponent<FixedJoint>();
        joint->SetConnectedBody(carBody);
        plate = object->AddComponent<VehicleLicensePlate>();
    }
    SceneObject* DropBall() {
        auto* ball = Make("Ball");
        // Straight above the plate, so the ball falls onto its upper edge.
        ball->GetTransform()->SetPosition({0, 1, -2.2f});
        ball->AddComponent<SphereCollider>()->SetRadius(0.1f);
        ball->AddComponent<Rigidbody>()->SetMass(5);
        return ball;
    }
    void Steps(float seconds) {
        // Rounded to the nearest step, so a float quotient just under a whole number does not lose
        // one.
        const int n = static_cast<int>(std::lround(seconds / runtime->fixedDeltaTime));
        for (int i = 0; i < n; ++i) runtime->Step(runtime->fixedDeltaTime);
    }
    SceneObject* car = nullptr;
    Rigidbody* body = nullptr;
    FixedJoint* joint = nullptr;
    VehicleLicensePlate* plate = nullptr;
};

TEST_F(VehicleLicensePlateTest, HoldsOnWithDamageOff) {
    EXPECT_TRUE(std::isinf(joint->BreakForce()));
    VehicleDamageManager::SetDamages(false);
    auto* ball = DropBall();
    Steps(2.f);
    // Half the plate's height plus the ball's radius: 0.075 + 0.1 = 0.175. It proves that a
    // contact really took place and was ignored.
    EXPECT_NEAR(ball->GetTransform()->Position().y, 0.175f, 0.02f) << "the ball rests on the plate";
    EXPECT_NE(plate->GetComponent<FixedJoint>(), nullptr);
    EXPECT_EQ(plate->GetTransform()->Parent(), car->GetTransform());
    EXPECT_NEAR(plate->GetTransform()->Position().y, 0.f, 0.01f);
    // Longer than the 30 s delay, so a removal started without the plate falling would show up
    // too.
    Steps(31.f);
    EXPECT_TRUE(plate->GetSceneObject()->ActiveSelf());
}

TEST_F(VehicleLicensePlateTest, FallsOffOnTheFirstContactWithDamageOnAndGoesAway30ScaledSecondsLater) {
    // The switch is not set here; the test relies on damage being on when it starts.
    DropBall();
    // At normal gravity the ball needs about 0.4 s for the 0.825 m down to the plate, which leaves
    // about 0.6 s for the plate to fall well below -0.5.
    Steps(1.f);
    EXPECT_EQ(plate->GetComponent<FixedJoint>(), nullptr);
    EXPECT_EQ(plate->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(body->Interpolation(), RigidbodyInterpolation::Interpolate);
    EXPECT_LT(plate->GetTransform()->Position().y, -0.5f) << "falls";

    // A plate that has fallen stays fallen, even with damage switched off.
    VehicleDamageManager::SetDamages(false);
    Time::SetTimeScale(0);
    runtime->RunFor(40.f, 0.1f);
    EXPECT_TRUE(plate->GetSceneObject()->ActiveSelf());
    Time::SetTimeScale(1);
    // With the 0.6 s already run since the contact this is about 28.6 s, still short of 30. The
    // next 1.5 s bring it to about 30.1 s, and the paused 40 s count for nothing.
    Steps(28.f);
    EXPECT_TRUE(plate->GetSceneObject()->ActiveSelf());
    Steps(1.5f);
    EXPECT_FALSE(plate->GetSceneObject()->ActiveSelf());
}

} // namespace
