/*
 * Drives a first-person walker through its input axes and through falls, and deploys and folds a
 * car's airbags. The walker tests share a floor and a settled character, set an axis or move the
 * body, run the simulation for a while and compare position or velocity. The airbag test needs no
 * physics and works on active flags alone.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/packages/CarAirbag.h"
#include "engine/packages/FirstPersonController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"

using namespace Engine;

namespace {

// A walker standing on a wide floor, facing +X.
class FirstPersonControllerTest : public TestSupport::RuntimeTest {
protected:
    // The floor's top lies at y = 0. A yaw of 90 degrees turns forward from +Z to +X, which is why
    // the walking test measures x and expects z to stay put.
    void SetUp() override {
        auto* floor = Make("Floor")->AddComponent<BoxCollider>();
        floor->GetTransform()->SetLocalScale({100.f, 1.f, 100.f});
        floor->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
        auto* body = Make("Walker");
        body->GetTransform()->SetPositionAndRotation({0.f, 1.05f, 0.f}, Quaternion::Euler({0.f, 90.f, 0.f}));
        body->AddComponent<CharacterController>();
        walker = body->AddComponent<FirstPersonController>();
        // The walker starts slightly above its resting height, so half a second lets it settle
        // before a test records where it stands.
        runtime->RunFor(0.5f);
    }
    Vector3 Position() const { return walker->GetTransform()->Position(); }
    FirstPersonController* walker = nullptr;
};

TEST_F(FirstPersonControllerTest, WalksWhereItFacesAndTurnsWithTheLookAxis) {
    Vector3 start = Position();
    // An axis keeps its value until it is set again, so one call holds the walk for the whole
    // second, and it has to be cleared before the turn is measured.
    TouchInput::SetAxis("Vertical", 1.f);
    runtime->RunFor(1.f);
    // One second of walking covers as many metres as walkSpeed gives per second.
    EXPECT_NEAR(Position().x - start.x, walker->walkSpeed, 0.3f);
    EXPECT_NEAR(Position().z, start.z, 0.05f);
    EXPECT_NEAR(Position().y, start.y, 0.05f) << "stays on the floor";

    TouchInput::SetAxis("Vertical", 0.f);
    TouchInput::SetAxis("LookHorizontal", 1.f);
    runtime->RunFor(0.5f);
    // Half a second at full deflection adds half of lookSpeed, in degrees, to the starting yaw of
    // 90.
    EXPECT_NEAR(walker->GetTransform()->EulerAngles().y, 90.f + walker->lookSpeed * 0.5f, 2.f);
}

TEST_F(FirstPersonControllerTest, ResetVelocityStopsAFall) {
    walker->GetTransform()->SetPosition({0.f, 20.f, 0.f});
    runtime->RunFor(0.5f);
    // Makes sure there is a fall to stop, since otherwise the checks after the reset would prove
    // nothing.
    ASSERT_LT(walker->Velocity().y, -5.f);
    walker->ResetVelocity();
    EXPECT_EQ(walker->Velocity(), Vector3::Zero());
    Step();
    EXPECT_GT(walker->Velocity().y, -1.f) << "the fall starts again from rest";
}

TEST_F(FirstPersonControllerTest, AFallHeldUpByGroundTooSteepToStandOnDoesNotGatherSpeed) {
    // A face 60 degrees steep, steeper than the slope limit, with the walker dropped onto it.
    auto* face = Make("Steep")->AddComponent<BoxCollider>();
    face->GetTransform()->SetPositionAndRotation({30.f, 0.f, 0.f}, Quaternion::Euler({0.f, 0.f, 60.f}));
    face->GetTransform()->SetLocalScale({4.f, 4.f, 4.f});
    walker->GetTransform()->SetPosition({28.3f, 3.f, 0.f});
    runtime->RunFor(2.f);
    ASSERT_GT(walker->GetTransform()->Position().y, 1.f) << "held up by the face";
    // The test above sees a free fall pass -5 within half a second, so after two seconds a speed
    // still above -2 means that the face holds the fall back, although it is too steep to stand
    // on.
    EXPECT_GT(walker->Velocity().y, -2.f);
}

class CarAirbagTest : public TestSupport::RuntimeTest {};

TEST_F(CarAirbagTest, ResetFoldsEveryBagBackIn) {
    auto* car = Make("Car");
    auto* left = Make("Left", car);
    auto* right = Make("Right", car);
    // Both bags start inactive, as if folded, so that Deploy has a visible effect and the reset
    // returns them to the state they began in.
    left->SetActive(false);
    right->SetActive(false);
    auto* bags = car->AddComponent<CarAirbag>();
    bags->airbags = {left, right};
    bags->Deploy();
    EXPECT_TRUE(left->ActiveSelf());
    EXPECT_TRUE(bags->IsDeployed());
    bags->ResetAirbags();
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_FALSE(bags->IsDeployed());
}

} // namespace
