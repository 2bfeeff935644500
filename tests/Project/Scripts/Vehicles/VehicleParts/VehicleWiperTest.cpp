/*
 * Checks that one running switch on the wiper module moves the arms, their motor sound and the
 * stalk. SetUp builds a car with two arms and a stalk below it and wakes them together; the parts
 * are never handed the module, so they depend on their place in the car's hierarchy. Tests flip
 * the switch, run frames of 0.05 s, and compare angles and play counts by clip name.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiper.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperHandle.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Transform.h"

using namespace Engine;
using namespace NorvixGames::Vehicle;

namespace {

class VehicleWiperTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        // Rotations, clips and audio sources are added after the components, so Awake is held back
        // until the whole car is set up.
        runtime->SuspendAwakeForTest();
        auto* car = Make("car");
        module = car->AddComponent<VehicleWiperModule>();
        auto* arms = Make("wipers", car);
        arm = Make("arm", arms)->AddComponent<VehicleWiper>();
        arm->upRotation = {0.f, 0.f, 80.f};
        armSound = arm->GetSceneObject()->AddComponent<AudioSource>();
        armSound->SetPlayOnAwake(false);
        armSound->SetLoop(true);
        armSound->SetClip(AudioClip::Create("wiper-motor", 1.f));
        // This arm has no audio source and turns the other way. It must sweep like the first one,
        // and since Angle has no sign, its -80 degrees read as 80.
        silentArm = Make("silent arm", arms)->AddComponent<VehicleWiper>();
        silentArm->upRotation = {0.f, 0.f, -80.f};
        stalk = Make("stalk", car)->AddComponent<VehicleWiperHandle>();
        stalk->runningRotation = {30.f, 0.f, 0.f};
        auto* click = stalk->GetSceneObject()->AddComponent<AudioSource>();
        click->SetPlayOnAwake(false);
        click->SetClip(AudioClip::Create("stalk-click", 0.05f));
        runtime->ResumeAwakeForTest();
        Step(0.05f);
    }
    // Degrees about the arm's Z axis.
    static float Angle(const Transform* t) { return Quaternion::Angle(t->LocalRotation(), Quaternion::Identity()); }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) Step(0.05f);
    }

    VehicleWiperModule* module = nullptr;
    VehicleWiper* arm = nullptr;
    VehicleWiper* silentArm = nullptr;
    AudioSource* armSound = nullptr;
    VehicleWiperHandle* stalk = nullptr;
};

TEST_F(VehicleWiperTest, ArmsSweepBackAndForthWhileRunningAndReturnToRest) {
    // Three switches before a frame runs must end as one start, so the motor sound is counted
    // once.
    module->SetIsRunning(true);
    module->SetIsRunning(false);
    module->SetIsRunning(true);
    RunFor(0.05f);
    EXPECT_TRUE(armSound->IsPlaying());
    EXPECT_EQ(AudioService::Get().PlayCount("wiper-motor"), 1);

    // One stroke up in 0.75 s, one down in 0.75 s, eased at both ends: the tween started once.
    RunFor(0.35f);
    // At 0.40 s the arm is just past the middle of its 0.75 s stroke, which is why 40 degrees has
    // a wide tolerance.
    EXPECT_NEAR(Angle(arm->GetTransform()), 40.f, 5.f);
    RunFor(0.35f);
    EXPECT_NEAR(Angle(arm->GetTransform()), 80.f, 1.f);
    EXPECT_NEAR(Angle(silentArm->GetTransform()), 80.f, 1.f);
    RunFor(0.75f);
    EXPECT_NEAR(Angle(arm->GetTransform()), 0.f, 1.f);
    RunFor(0.4f);
    const float midStroke = Angle(arm->GetTransform());
    EXPECT_GT(midStroke, 20.f);
    EXPECT_EQ(AudioService::Get().PlayCount("wiper-motor"), 1);

    // Stopping in mid-stroke doesn't freeze the arm: it travels back to rest, and the motor is
    // heard until it arrives.
    module->SetIsRunning(false);
    RunFor(0.4f);
    EXPECT_LT(Angle(arm->GetTransform()), midStroke);
    EXPECT_TRUE(armSound->IsPlaying());
    RunFor(0.4f);
    EXPECT_NEAR(Angle(arm->GetTransform()), 0.f, 0.1f);
    EXPECT_NEAR(Angle(silentArm->GetTransform()), 0.f, 0.1f);
    EXPECT_FALSE(armSound->IsPlaying());
    // A further second shows that no sweep starts again once the arm has come to rest.
    RunFor(1.f);
    EXPECT_NEAR(Angle(arm->GetTransform()), 0.f, 0.1f);
}

TEST_F(VehicleWiperTest, StalkClicksOnEachChangeAndEasesToItsPose) {
    module->SetIsRunning(true);
    Step(0.05f);
    EXPECT_EQ(AudioService::Get().PlayCount("stalk-click"), 1);
    // A frame of 0.05 s covers half the way, so the value is 0.5 and the stalk stands at 15 of its
    // 30 degrees.
    EXPECT_NEAR(stalk->Value(), 0.5f, 1e-5f);
    EXPECT_NEAR(stalk->GetTransform()->LocalEulerAngles().x, 15.f, 0.01f);
    RunFor(1.f);
    EXPECT_EQ(AudioService::Get().PlayCount("stalk-click"), 1);
    EXPECT_NEAR(stalk->GetTransform()->LocalEulerAngles().x, 30.f, 0.01f);
    module->SetIsRunning(false);
    RunFor(1.f);
    EXPECT_EQ(AudioService::Get().PlayCount("stalk-click"), 2);
    EXPECT_NEAR(Angle(stalk->GetTransform()), 0.f, 0.01f);
}

TEST_F(VehicleWiperTest, PartsWithoutAModuleStayAtRest) {
    // This arm lies outside the car's hierarchy, so the module's switch must not reach it.
    auto* loose = Make("loose")->AddComponent<VehicleWiper>();
    loose->upRotation = {0.f, 0.f, 80.f};
    module->SetIsRunning(true);
    RunFor(0.5f);
    EXPECT_EQ(Angle(loose->GetTransform()), 0.f);
}

} // namespace
