/*
 * Tests two moving parts of a door: a window that blends between two stored poses and a side
 * mirror that eases between two rotations. The window gets a position value and applies it to its
 * transform in the next frame, where it also decides whether the motor sound plays. The mirror is
 * told to open or close and then moves by itself as time passes, so its tests compare angles after
 * set durations.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoorWindow.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleSideMirror.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"

using namespace Engine;
using NorvixGames::Vehicle::VehicleDoorWindow;
using NorvixGames::Vehicle::VehicleSideMirror;

namespace {

// Per-axis comparison; the tolerance covers the rounding in converting Euler angles to a rotation
// and back.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class VehicleDoorWindowTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto* glass = Make("Glass", Make("Door"));
        sound = glass->AddComponent<AudioSource>();
        sound->SetClip(AudioClip::Create("window", 5.f));
        sound->SetLoop(true);
        // The poses must be known before the window wakes. Both differ in position and rotation,
        // so mixing them up would be noticed.
        runtime->SuspendAwakeForTest();
        window = glass->AddComponent<VehicleDoorWindow>();
        window->closedPosition = {0, 0.4f, 0};
        window->closedRotation = {10, 0, 0};
        window->openedPosition = {0, -0.2f, 0.1f};
        window->openedRotation = {0, 0, 20};
        runtime->ResumeAwakeForTest();
    }
    AudioSource* sound = nullptr;
    VehicleDoorWindow* window = nullptr;
};

TEST_F(VehicleDoorWindowTest, PositionIsClampedAndBlendsThePoses) {
    window->SetPositionValue(-0.5f);
    EXPECT_EQ(window->PositionValue(), 0.f);
    // Above the range the value stops at 1, which is the closed pose; 0 is the opened one.
    window->SetPositionValue(1.5f);
    EXPECT_EQ(window->PositionValue(), 1.f);
    Step();
    ExpectNear(window->GetTransform()->LocalPosition(), {0, 0.4f, 0});
    ExpectNear(window->GetTransform()->LocalEulerAngles(), {10, 0, 0});

    window->SetPositionValue(0.25f);
    Step();
    // A quarter of the way from opened to closed: y is -0.2 + 0.25 * 0.6 = -0.05 and z is 0.1 *
    // 0.75 = 0.075. The angles follow the same rule: 10 * 0.25 = 2.5 and 20 * 0.75 = 15.
    ExpectNear(window->GetTransform()->LocalPosition(), {0, -0.05f, 0.075f});
    // Each angle blended on its own.
    ExpectNear(window->GetTransform()->LocalEulerAngles(), {2.5f, 0, 15}, 1e-2f);
}

TEST_F(VehicleDoorWindowTest, MotorSoundPlaysOnlyInFramesWhereTheValueChanged) {
    EXPECT_EQ(window->audioSource, sound) << "the window's own source";
    Step();
    Step();
    EXPECT_FALSE(sound->IsPlaying());
    window->SetPositionValue(0.9f);
    Step();
    EXPECT_TRUE(sound->IsPlaying());
    window->SetPositionValue(0.8f);
    Step();
    EXPECT_TRUE(sound->IsPlaying());
    // No new value since the last frame, so the looping sound has to be stopped; it would not end
    // by itself.
    Step();
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(VehicleDoorWindowTest, EditorToolsStoreAndPasteThePoses) {
    auto* t = window->GetTransform();
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalEulerAngles({0, 30, 0});
    // Stores the transform's current pose in the window's fields; the paste calls go the other way
    // and write a stored pose to the transform.
    window->SetupOpenedPositionAndRotation();
    t->SetLocalPosition({4, 5, 6});
    window->SetupClosedPositionAndRotation();
    window->PasteOpenedPositionAndRotation();
    ExpectNear(t->LocalPosition(), {1, 2, 3});
    window->PasteClosedPositionAndRotation();
    ExpectNear(t->LocalPosition(), {4, 5, 6});
    // The rotation was not touched between the two setups, so the closed pose holds the same 30
    // degrees.
    ExpectNear(window->closedRotation, {0, 30, 0}, 1e-3f);
}

TEST_F(VehicleDoorWindowTest, WindowWithoutSoundStillMoves) {
    auto* bare = Make("Bare")->AddComponent<VehicleDoorWindow>();
    bare->closedPosition = {0, 1, 0};
    // No value was set, yet the window goes to its closed position: a new window starts out
    // closed.
    Step();
    ExpectNear(bare->GetTransform()->LocalPosition(), {0, 1, 0});
}

class VehicleSideMirrorTest : public TestSupport::RuntimeTest {
protected:
    VehicleSideMirror* Create(bool opened) {
        runtime->SuspendAwakeForTest();
        auto* mirror = Make("Mirror")->AddComponent<VehicleSideMirror>();
        mirror->openedStateRotation = {0, 0, 0};
        mirror->closedStateRotation = {0, 80, 0};
        mirror->isOpened = opened;
        // Halfway between the two states, so that easing towards either one is visible from the
        // first frames.
        mirror->GetTransform()->SetLocalEulerAngles({0, 40, 0});
        runtime->ResumeAwakeForTest();
        return mirror;
    }
    static float Yaw(VehicleSideMirror* m) { return m->GetTransform()->LocalEulerAngles().y; }
};

TEST_F(VehicleSideMirrorTest, EasesIntoItsInitialStateWithinASecond) {
    auto* mirror = Create(false);
    EXPECT_FALSE(mirror->IsOpened());
    runtime->RunFor(0.3f);
    // After 0.3 s the mirror must have left 40 without having arrived at 80, which rules out a
    // jump.
    EXPECT_GT(Yaw(mirror), 40.5f);
    EXPECT_LT(Yaw(mirror), 79.5f);
    runtime->RunFor(0.75f);
    EXPECT_NEAR(Yaw(mirror), 80.f, 0.01f);
}

TEST_F(VehicleSideMirrorTest, FoldingMidwayStartsFromWhereTheUnfoldStopped) {
    auto* mirror = Create(false);
    // Lets the initial easing finish, so that the unfolding starts from the full 80 degrees.
    runtime->RunFor(1.1f);
    mirror->Open();
    runtime->RunFor(0.4f);
    const float stoppedAt = Yaw(mirror);
    ASSERT_GT(stoppedAt, 1.f);
    ASSERT_LT(stoppedAt, 79.f);
    mirror->Close();
    EXPECT_FALSE(mirror->IsOpened());
    Step();
    // One frame after reversing, the angle may only stay or grow. A fold that began at the opened
    // rotation would show a yaw near 0 here.
    EXPECT_GE(Yaw(mirror), stoppedAt - 0.01f) << "no jump back to the unfolded pose";
    runtime->RunFor(1.05f);
    EXPECT_NEAR(Yaw(mirror), 80.f, 0.01f);
}

} // namespace
