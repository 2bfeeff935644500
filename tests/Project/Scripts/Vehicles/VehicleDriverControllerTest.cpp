/*
 * Checks the driver avatar: when it is visible, where its hands and feet reach, and how a hand
 * changes from one pose to another. The fixture builds an avatar inside the player scene's car and
 * wires every reach point and pose by hand; the controller then parents the IK targets to the
 * chosen point and drives the hand poser's weight. A pose change fades the weight to 0, switches
 * the pose root and fades back to 1, and most checks here step frames to catch a particular stage
 * of that.
 */
#include <gtest/gtest.h>

#include "../Player/PlayerTestScene.h"
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "Project/Scripts/Vehicles/Managers/VehicleDriverHandsManager.h"
#include "Project/Scripts/Vehicles/VehicleDriverController.h"
#include "engine/input/TouchInput.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;
using Project::VehicleDriverController;

namespace {

class VehicleDriverControllerTest : public PlayerTestScene::PlayerSceneTest {
protected:
    VehicleDriverController* driver = nullptr;
    BipedIK* ik = nullptr;
    HandPoser* leftPoser = nullptr;
    MeshRenderer* skin = nullptr;
    Transform* throttleIK = nullptr;
    Transform* brakeIK = nullptr;

    // Makes a named child object and returns its transform; without a position it sits at the
    // parent's origin.
    Transform* Point(const char* name, SceneObject* parent, Vector3 at = {}) {
        auto* t = Make(name, parent)->GetTransform();
        t->SetLocalPosition(at);
        return t;
    }

    void SetUp() override {
        // The base set-up comes first because it provides the car that the avatar is attached to.
        PlayerSceneTest::SetUp();
        auto* avatar = Make("Avatar", car);
        // The avatar stays inactive until every field is filled, so the controller does not start
        // with missing targets or poses.
        avatar->SetActive(false);
        skin = Make("Skin", avatar)->AddComponent<MeshRenderer>();
        ik = avatar->AddComponent<BipedIK>();
        for (auto effector : {BipedIK::Effector::LeftHand, BipedIK::Effector::RightHand, BipedIK::Effector::LeftFoot,
                              BipedIK::Effector::RightFoot})
            ik->Limb(effector).target = Point("Effector", avatar);
        leftPoser = Make("LeftHand", avatar)->AddComponent<HandPoser>();
        driver = avatar->AddComponent<VehicleDriverController>();
        driver->fullBodyIK = ik;
        driver->leftHandPoser = leftPoser;
        driver->rightHandPoser = Make("RightHand", avatar)->AddComponent<HandPoser>();
        // Reach points hang on the car, where the wheel and pedals are, while the hand poses
        // belong to the avatar.
        driver->leftHandSteeringIK = Point("LeftSteer", car, {-0.2f, 1.f, 0.5f});
        driver->leftHandSteeringPose = Point("LeftSteerPose", avatar);
        driver->leftHandIdleIK = Point("LeftIdle", car, {-0.3f, 0.8f, 0.3f});
        driver->leftHandIdlePose = Point("LeftIdlePose", avatar);
        driver->rightHandIdleIK = Point("RightIdle", car, {0.3f, 0.8f, 0.3f});
        driver->rightHandIdlePose = Point("RightIdlePose", avatar);
        driver->rightHandHornIK = Point("Horn", car, {0.f, 1.f, 0.6f});
        driver->rightHandHornPose = Point("HornPose", avatar);
        driver->leftFootIdleIK = Point("LeftFoot", car, {-0.2f, 0.2f, 0.8f});
        throttleIK = Point("Throttle", car, {0.2f, 0.2f, 0.9f});
        brakeIK = Point("Brake", car, {0.1f, 0.2f, 0.9f});
        driver->rightFootThrottleIK = throttleIK;
        driver->rightFootBrakeIK = brakeIK;
        avatar->SetActive(true);
    }

    Transform* FootTarget() { return ik->Limb(BipedIK::Effector::RightFoot).target.Get(); }
    Transform* LeftHandTarget() { return ik->Limb(BipedIK::Effector::LeftHand).target.Get(); }
};

// The avatar shows only when all three conditions hold. Each of the first three false rows drops
// just one of them, so no single condition can be ignored unnoticed.
TEST_F(VehicleDriverControllerTest, TheAvatarIsSeenOnlyFromTheInteriorCameraWithHandsOnAndADriver) {
    struct Case {
        bool interior, hands, seated, shown;
    };
    const Case cases[] = {{true, true, true, true},    {false, true, true, false}, {true, false, true, false},
                          {true, true, false, false}, {false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interior << c.hands << c.seated);
        // Sets or clears the driver directly, so no getting-on action has to be waited for in each
        // row.
        vehicle->ForceSetDriver(c.seated ? player : nullptr);
        cameras->SelectCamera(c.interior ? 1 : 0);
        Project::Vehicles::VehicleDriverHandsManager::SetDriverHands(c.hands);
        Step();
        EXPECT_EQ(skin->Enabled(), c.shown);
    }
    // The setting is static and outlives this test, so it is put back to its default of true.
    Project::Vehicles::VehicleDriverHandsManager::SetDriverHands(true);
}

TEST_F(VehicleDriverControllerTest, TheRightFootTakesTheBrakeAboveOneHundredthOfInput) {
    auto* controller = car->GetComponent<VehicleController>();
    // 0.005 lies below the 0.01 threshold, so the foot stays on the throttle; 0.02 lies above it
    // and moves the foot to the brake.
    controller->SetBrakeInput(0.005f);
    Step();
    EXPECT_EQ(FootTarget()->Parent(), throttleIK);
    controller->SetBrakeInput(0.02f);
    Step();
    EXPECT_EQ(FootTarget()->Parent(), brakeIK);
    Frames(30);
    // The parent changes at once but the local position eases towards zero, so the foot glides to
    // the pedal instead of jumping.
    EXPECT_LT(FootTarget()->LocalPosition().Magnitude(), 0.001f) << "eased onto the pedal";
}

TEST_F(VehicleDriverControllerTest, APoseChangeRunsOnlyOnAChangeAndBlendsTheWeightOutAndBackIn) {
    Step();
    ASSERT_EQ(LeftHandTarget()->Parent(), driver->leftHandIdleIK.Get());
    Frames(20);
    ASSERT_FLOAT_EQ(leftPoser->Weight(), 1.f);
    ASSERT_EQ(leftPoser->PoseRoot(), driver->leftHandIdlePose.Get());

    // Forces the steering pose without any steering input.
    driver->steerIKTest = true;
    Step(0.05f);
    EXPECT_EQ(LeftHandTarget()->Parent(), driver->leftHandSteeringIK.Get());
    Step(0.05f);
    EXPECT_LT(leftPoser->Weight(), 1.f);
    // By now 0.2 s have passed since the change: the fade-out is over and the root has switched.
    // Four more steps, 0.4 s in all, bring the weight back to 1.
    Frames(2, 0.05f);
    EXPECT_EQ(leftPoser->PoseRoot(), driver->leftHandSteeringPose.Get());
    Frames(4, 0.05f);
    EXPECT_FLOAT_EQ(leftPoser->Weight(), 1.f);

    // Still steering: no new routine, the weight stays.
    Frames(5, 0.05f);
    EXPECT_FLOAT_EQ(leftPoser->Weight(), 1.f);
}

TEST_F(VehicleDriverControllerTest, ThePoseRootSwitchesOnlyOnceTheWeightHasFadedOut) {
    Frames(20);
    driver->steerIKTest = true;
    float previous = leftPoser->Weight();
    // -1 is no possible weight, so it cannot be mistaken for a recorded one.
    float weightBeforeSwitch = -1.f;
    // Runs until the root switches, with a cap of 60 frames, or 0.6 s, so that a switch that never
    // comes ends in a failed assertion and not in an endless loop.
    for (int frame = 0; frame < 60 && leftPoser->PoseRoot() != driver->leftHandSteeringPose.Get(); ++frame) {
        previous = leftPoser->Weight();
        Step(0.01f);
        if (leftPoser->PoseRoot() != driver->leftHandSteeringPose.Get())
            EXPECT_LE(leftPoser->Weight(), previous) << "fading out, frame " << frame;
        else
            weightBeforeSwitch = previous;
    }
    ASSERT_EQ(leftPoser->PoseRoot(), driver->leftHandSteeringPose.Get());
    EXPECT_FLOAT_EQ(weightBeforeSwitch, 0.f);
    for (int frame = 0; frame < 30; ++frame) {
        previous = leftPoser->Weight();
        Step(0.01f);
        EXPECT_GE(leftPoser->Weight(), previous) << "fading in, frame " << frame;
    }
    EXPECT_FLOAT_EQ(leftPoser->Weight(), 1.f);
}

// If the first fade-out kept running, it would go on pulling the weight down against the new
// blend, and the weight might not settle at 1.
TEST_F(VehicleDriverControllerTest, ANewPoseMidBlendStopsTheOldWeightTween) {
    Frames(20);
    driver->steerIKTest = true;
    Step(0.05f);
    Step(0.05f);
    driver->steerIKTest = false; // back to idle in the middle of the fade-out
    // Half a second is more than the 0.4 s that a complete blend is given in the test above, so
    // the second blend has time to finish.
    Frames(10, 0.05f);
    EXPECT_EQ(leftPoser->PoseRoot(), driver->leftHandIdlePose.Get());
    EXPECT_FLOAT_EQ(leftPoser->Weight(), 1.f);
}

} // namespace
