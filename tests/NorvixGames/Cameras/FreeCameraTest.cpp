/*
 * Builds a FreeCamera rig in a small engine scene and checks where its angles, distance, field of
 * view and shake end up. SetUp makes a main camera with a brain and a target; BuildRig then
 * assembles a rig around that target, and Drive, Input or plain frame stepping move time forward.
 * Input normally comes from a stub on the rig's own object, so a test sets its fields and steps a
 * frame before reading results. The fixture's rig pointers stay null until BuildRig has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "NorvixGames/Cameras/FreeCamera.h"
#include "NorvixGames/Cameras/FreeCameraStandardInputProvider.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/MathTestHelpers.h"
#include "engine/render/Camera.h"

using namespace Engine;
using namespace NorvixGames::Cameras;
using Engine::MathTest::Near;

namespace {

using TestSupport::PrintTo;

constexpr float Dt = 1.f / 64.f; // exact in binary, so times add up exactly

class StubInput : public Behaviour, public IFreeCameraInputProvider {
public:
    Vector2 rotate;
    float zoom = 0.f;
    Vector2 RotateValue() override { return rotate; }
    float ZoomValue() override { return zoom; }
};

bool SameAngle(float a, float b, float tol = 0.05f) { return Mathf::Abs(Mathf::DeltaAngle(a, b)) <= tol; }

class FreeCameraTest : public TestSupport::RuntimeTest {
protected:
    Transform* target = nullptr;
    FreeCamera* rig = nullptr;
    VirtualCamera* virtualCamera = nullptr;
    ThirdPersonFollow* follow = nullptr;
    CameraNoise* noise = nullptr;
    StubInput* input = nullptr;

    void SetUp() override {
        auto* main = Make("Main Camera");
        main->SetTag(Camera::MainCameraTag);
        main->AddComponent<Camera>();
        main->AddComponent<CameraBrain>()->SetDefaultBlend({CameraBlendStyle::Cut, 0.f});
        target = Make("Car")->GetTransform();
    }

    // The rig is configured before its creation step runs, as scene data would be.
    FreeCamera* BuildRig(const std::function<void(FreeCamera&)>& configure = {}, bool withBodyAndNoise = true) {
        auto* o = Make("FreeRig");
        // While the object is inactive its components do not start up, so configure still runs
        // ahead of the first refresh. Activating earlier would apply the defaults first.
        o->SetActive(false);
        // A second call in one test builds another rig and repoints the members; the earlier rig
        // stays in the scene unless the test disables it.
        virtualCamera = o->AddComponent<VirtualCamera>();
        virtualCamera->SetFollow(target);
        if (withBodyAndNoise) {
            follow = o->AddComponent<ThirdPersonFollow>();
            noise = o->AddComponent<CameraNoise>();
        }
        input = o->AddComponent<StubInput>();
        rig = o->AddComponent<FreeCamera>();
        rig->pivot.SetTransform(target);
        if (configure) configure(*rig);
        o->SetActive(true);
        return rig;
    }

    // Moves the target at a constant world velocity, frame by frame.
    void Drive(Vector3 velocity, float seconds) {
        // Rounds to whole frames: 1.4 s is 89.6 frames, which gives 90, so 1.40625 s really pass.
        int frames = static_cast<int>(seconds / Dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            target->SetPosition(target->Position() + velocity * Dt);
            Step(Dt);
        }
    }
    // Holds the rotation for one frame only. Left set, it would be added again on each later frame
    // and keep restarting the recentring delay.
    void Input(Vector2 rotate) {
        input->rotate = rotate;
        Step(Dt);
        input->rotate = {};
    }
};

TEST_F(FreeCameraTest, CreationFollowsCameraPivotUnderTheTargetWithModulesInOrder) {
    BuildRig();
    Transform* pivot = rig->CameraPivot();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->GetSceneObject()->Name(), "Camera Pivot");
    EXPECT_EQ(pivot->Parent(), target);
    EXPECT_TRUE(Near(pivot->LocalPosition(), Vector3::Zero()));
    EXPECT_EQ(virtualCamera->Follow(), pivot);
    EXPECT_EQ(virtualCamera->LookAt(), pivot);
    auto modules = rig->Modules();
    EXPECT_EQ(modules[0], &rig->pivot);
    EXPECT_EQ(modules[1], &rig->rotateModule);
    EXPECT_EQ(modules[2], &rig->zoomModule);
    EXPECT_EQ(modules[3], &rig->speedEffectModule);
    EXPECT_EQ(rig->InputProvider(), input);
    // The first refresh on enabling: initial pitch 20, zoom 5.
    EXPECT_TRUE(SameAngle(rig->Pitch(), 20.f));
    EXPECT_FLOAT_EQ(follow->CameraDistance(), 5.f);
    EXPECT_TRUE(Near(pivot->LocalRotation(), Quaternion::Euler(20.f, 0.f, 0.f)));
}

// The angles are read from whatever Follow holds at activation, before the rig puts its own pivot
// there, so configure swaps the target in time. The rotate module is off because its initial pitch
// of 20 would otherwise replace them.
TEST_F(FreeCameraTest, StartingAnglesComeFromTheCamerasFollowTargetOrZeroWithALogLine) {
    auto* old = Make("OldTarget")->GetTransform();
    old->SetEulerAngles({10.f, 30.f, 0.f});
    BuildRig([&](FreeCamera& r) {
        r.rotateModule.isActive = false;
        virtualCamera->SetFollow(old);
    });
    EXPECT_TRUE(SameAngle(rig->Yaw(), 30.f));
    EXPECT_TRUE(SameAngle(rig->Pitch(), 10.f));

    Log::Capture log;
    BuildRig([&](FreeCamera& r) {
        r.rotateModule.isActive = false;
        virtualCamera->SetFollow(nullptr);
    });
    EXPECT_FLOAT_EQ(rig->Yaw(), 0.f);
    EXPECT_FLOAT_EQ(rig->Pitch(), 0.f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no follow target"));
}

TEST_F(FreeCameraTest, MissingBodyAndNoiseAreReportedOnceAndTheirWritesSkipped) {
    Log::Capture log;
    BuildRig({}, false);
    Drive({0.f, 0.f, 50.f}, 1.f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ThirdPersonFollow"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CameraNoise"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_GT(virtualCamera->FieldOfView(), 60.f) << "the lens is still written";
}

struct SpeedCase {
    const char* name;
    float kmh;
    float minSpeed, maxSpeed;
    float fovOffset, shake, distance;
};

class FreeCameraSpeedTest : public FreeCameraTest, public ::testing::WithParamInterface<SpeedCase> {};

// The effect scales with the speed's place between the limits, held to 0 and 1. At 115 km/h
// between 80 and 150 that is 35 / 70 = 0.5: half of 10 degrees, half of 2.5 shake and half of the
// 2 units of distance. Equal limits must give no effect rather than a division by zero.
TEST_P(FreeCameraSpeedTest, SpeedWidensPullsBackAndShakesBetweenTheTwoSpeeds) {
    const SpeedCase& c = GetParam();
    BuildRig([&](FreeCamera& r) {
        r.speedEffectModule.maxDistance = 2.f;
        r.speedEffectModule.minSpeed = c.minSpeed;
        r.speedEffectModule.maxSpeed = c.maxSpeed;
    });
    // Dividing by 3.6 turns km/h into units per second. Eight seconds let the slowest offset, the
    // distance, settle within the tolerance.
    Drive({0.f, 0.f, c.kmh / 3.6f}, 8.f);
    EXPECT_NEAR(rig->FieldOfView(), 60.f + c.fovOffset, 1e-3f);
    EXPECT_NEAR(virtualCamera->FieldOfView(), 60.f + c.fovOffset, 1e-3f);
    EXPECT_NEAR(rig->ShakeIntensity(), c.shake, 1e-3f);
    EXPECT_NEAR(noise->FrequencyGain(), c.shake, 1e-3f);
    EXPECT_NEAR(rig->Distance(), c.distance, 1e-3f);
    EXPECT_NEAR(follow->CameraDistance(), c.distance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FreeCameraSpeedTest,
                         ::testing::Values(SpeedCase{"Still", 0.f, 80.f, 150.f, 0.f, 0.f, 5.f},
                                           SpeedCase{"AtMinimum", 80.f, 80.f, 150.f, 0.f, 0.f, 5.f},
                                           SpeedCase{"Halfway", 115.f, 80.f, 150.f, 5.f, 1.25f, 6.f},
                                           SpeedCase{"AtMaximum", 150.f, 80.f, 150.f, 10.f, 2.5f, 7.f},
                                           SpeedCase{"PastMaximum", 200.f, 80.f, 150.f, 10.f, 2.5f, 7.f},
                                           SpeedCase{"EqualLimits", 150.f, 100.f, 100.f, 0.f, 0.f, 5.f}),
                         TestSupport::CaseName());

// One frame exposes the rates, since each offset covers rate * Dt of its gap from 0. For the field
// of view that is 10 * 10 / 64 = 1.5625, for the distance 2 * 2 / 64 = 0.0625, and for the shake
// 2.5 * 2.5 / 64, about 0.098.
TEST_F(FreeCameraTest, SpeedOffsetsEaseAtTheirOwnRates) {
    BuildRig([](FreeCamera& r) { r.speedEffectModule.maxDistance = 2.f; });
    Drive({0.f, 0.f, 150.f / 3.6f}, Dt);
    EXPECT_NEAR(rig->speedEffectModule.fov, 10.f * (10.f * Dt), 1e-3f);
    EXPECT_NEAR(rig->speedEffectModule.distance, 2.f * (2.f * Dt), 1e-4f);
    EXPECT_NEAR(rig->speedEffectModule.shakeIntensity, 2.5f * (2.5f * Dt), 1e-4f);
    EXPECT_NEAR(rig->Distance(), 5.f + 2.f * (2.f * Dt), 1e-4f);
}

// With zoom off nothing supplies the base distance of 5, so the result is the offset of 2 on top
// of 0. Adding it to the previous frame's result would pile up over 512 frames.
TEST_F(FreeCameraTest, DistanceOffsetStaysWholeWhileTheZoomModuleIsOff) {
    BuildRig([](FreeCamera& r) {
        r.speedEffectModule.maxDistance = 2.f;
        r.zoomModule.isActive = false;
    });
    Drive({0.f, 0.f, 150.f / 3.6f}, 8.f);
    EXPECT_NEAR(rig->Distance(), 2.f, 1e-3f) << "offset on the rig's own distance, not summed every tick";
}

// A negative speed drives the unturned target backwards. The expected targetYaw is 0 behind the
// car, 180 for a recentred reverse, and 90 where the input angle is left alone.
struct RecenterCase {
    const char* name;
    bool forward, backward;
    float speed;
    float targetYaw;
};

class FreeCameraRecenterTest : public FreeCameraTest, public ::testing::WithParamInterface<RecenterCase> {};

// The three drives sample three phases: the target yaw is untouched during the delay, has switched
// a second later, and after one more second the eased yaw has caught up with it.
TEST_P(FreeCameraRecenterTest, RecentresBehindAMovingTargetAfterTheDelay) {
    const RecenterCase& c = GetParam();
    BuildRig([&](FreeCamera& r) {
        r.rotateModule.SetForwardRecenter(c.forward);
        r.rotateModule.SetBackwardRecenter(c.backward);
    });
    Input({90.f, 0.f});
    ASSERT_FLOAT_EQ(rig->rotateModule.targetYaw, 90.f);
    Drive({0.f, 0.f, c.speed}, 1.4f);
    EXPECT_FLOAT_EQ(rig->rotateModule.targetYaw, 90.f) << "still within the delay";
    Drive({0.f, 0.f, c.speed}, 1.f);
    EXPECT_FLOAT_EQ(rig->rotateModule.targetYaw, c.targetYaw);
    Drive({0.f, 0.f, c.speed}, 1.f);
    EXPECT_TRUE(SameAngle(rig->Yaw(), c.targetYaw, 0.5f)) << rig->Yaw();
}

INSTANTIATE_TEST_SUITE_P(Switches, FreeCameraRecenterTest,
                         ::testing::Values(RecenterCase{"ForwardBehind", true, false, 10.f, 0.f},
                                           RecenterCase{"ReversingWithBothSwitches", true, true, -10.f, 180.f},
                                           RecenterCase{"ReversingWithoutBackward", true, false, -10.f, 90.f},
                                           RecenterCase{"BackwardAloneDoesNothing", false, true, -10.f, 90.f},
                                           RecenterCase{"OffSwitches", false, false, 10.f, 90.f},
                                           RecenterCase{"BelowThreshold", true, true, 4.f, 90.f}),
                         TestSupport::CaseName());

// Two seconds after the first input the yaw would have recentred already, had the small second
// input not restarted the delay; so 90 + 0.5 is still expected. The last drive brings the wait
// since that input to 102 frames, about 1.59 s, which is past the delay.
TEST_F(FreeCameraTest, EveryInputRestartsTheRecenterDelay) {
    BuildRig([](FreeCamera& r) { r.rotateModule.SetForwardRecenter(true); });
    Input({90.f, 0.f});
    Drive({0.f, 0.f, 10.f}, 1.f);
    Input({0.5f, 0.f});
    Drive({0.f, 0.f, 10.f}, 1.f);
    EXPECT_FLOAT_EQ(rig->rotateModule.targetYaw, 90.5f);
    Drive({0.f, 0.f, 10.f}, 0.6f);
    EXPECT_FLOAT_EQ(rig->rotateModule.targetYaw, 0.f);
}

struct AngleCase {
    const char* name;
    Vector2 input;
    float targetYaw, targetPitch;
};

TEST_F(FreeCameraTest, TargetPitchIsClampedAndTargetYawWrappedByOneTurnAtMost) {
    // Each case starts on a new rig at yaw 0 and pitch 20. Positive vertical input lowers the
    // pitch: 20 - 5 = 15, while 20 + 100 stops at 70 and 20 - 100 at 0. Yaw loses at most one turn
    // per update, so 900 becomes 540 and not 180.
    const AngleCase cases[] = {
        {"TiltDown", {0.f, -100.f}, 0.f, 70.f},   {"TiltUp", {0.f, 100.f}, 0.f, 0.f},
        {"Within", {30.f, 5.f}, 30.f, 15.f},       {"PastATurn", {400.f, 0.f}, 40.f, 20.f},
        {"FarPastATurn", {900.f, 0.f}, 540.f, 20.f}, {"BackPastATurn", {-1000.f, 0.f}, -640.f, 20.f},
        {"UnderATurn", {300.f, 0.f}, 300.f, 20.f},
    };
    for (const auto& c : cases) {
        BuildRig();
        Input(c.input);
        EXPECT_FLOAT_EQ(rig->rotateModule.targetYaw, c.targetYaw) << c.name;
        EXPECT_FLOAT_EQ(rig->rotateModule.targetPitch, c.targetPitch) << c.name;
    }
}

// rotateModule.yaw is a world angle and rig->Yaw() is relative to the target, so after the turn
// the first climbs to 90 while the second returns to 0.
TEST_F(FreeCameraTest, CameraEasesInWorldSpaceWhileTheRigStaysRelativeToThePivot) {
    BuildRig();
    Frames(64, Dt);
    target->SetEulerAngles({0.f, 90.f, 0.f});
    Step(Dt);
    // The world yaw moved only part way toward the turned target, so relative to it the rig lags.
    float relative = rig->Yaw();
    EXPECT_GT(Mathf::Abs(Mathf::DeltaAngle(relative, 0.f)), 1.f);
    Frames(128, Dt);
    EXPECT_TRUE(SameAngle(rig->Yaw(), 0.f)) << rig->Yaw();
    EXPECT_TRUE(SameAngle(rig->rotateModule.yaw, 90.f));
    EXPECT_TRUE(Near(rig->CameraPivot()->Rotation(), Quaternion::Euler(20.f, 90.f, 0.f), 1e-3f));
}

// isActive gates what a module writes to the rig, not its update, so its own values move on while
// the rig's stay put.
TEST_F(FreeCameraTest, InactiveModulesStillTickButChangeNothing) {
    BuildRig([](FreeCamera& r) {
        r.rotateModule.isActive = false;
        r.speedEffectModule.isActive = false;
    });
    float yaw = rig->Yaw();
    // Held for 128 frames, 45 degrees a frame add up to 16 whole turns, so a wrap that turned
    // exactly 360 into 0 would fail the targetYaw check below.
    input->rotate = {45.f, 0.f};
    Drive({0.f, 0.f, 200.f / 3.6f}, 2.f);
    EXPECT_FLOAT_EQ(rig->Yaw(), yaw);
    EXPECT_NE(rig->rotateModule.targetYaw, 0.f) << "the module's own update ran";
    EXPECT_FLOAT_EQ(rig->FieldOfView(), 60.f);
    EXPECT_FLOAT_EQ(rig->ShakeIntensity(), 0.f);
    EXPECT_GT(rig->speedEffectModule.fov, 9.f);
}

// Velocity is displacement over delta time, so an update with zero delta has to keep the last
// value instead of dividing.
TEST_F(FreeCameraTest, ZeroDeltaKeepsThePivotVelocity) {
    BuildRig();
    Drive({0.f, 0.f, 20.f}, 0.5f);
    ASSERT_TRUE(Near(rig->pivot.Velocity(), {0.f, 0.f, 20.f}, 1e-3f));
    target->SetPosition(target->Position() + Vector3(5.f, 0.f, 0.f));
    rig->pivot.OnUpdate(0.f);
    EXPECT_TRUE(Near(rig->pivot.Velocity(), {0.f, 0.f, 20.f}, 1e-3f));
    // Absorbs the sideways shift, which taken as one frame of motion would read as 5 * 64 = 320
    // units per second.
    rig->pivot.lastPosition = target->Position();
    target->SetEulerAngles({0.f, 90.f, 0.f});
    Drive({0.f, 0.f, 20.f}, Dt);
    // At a yaw of 90 the target's right axis is world -z, so moving at 20 along +z is -20 on its
    // local x.
    EXPECT_TRUE(Near(rig->pivot.LocalVelocity(), {-20.f, 0.f, 0.f}, 1e-2f)) << "in the target's own axes";
}

TEST_F(FreeCameraTest, ZoomInputIsClampedAndNonFiniteInputIgnored) {
    BuildRig();
    input->zoom = 10.f;
    Step(Dt);
    EXPECT_FLOAT_EQ(rig->zoomModule.TargetDistance(), 4.f);
    input->zoom = -10.f;
    Step(Dt);
    EXPECT_FLOAT_EQ(rig->zoomModule.TargetDistance(), 7.f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Clamping alone does not reliably stop NaN, as comparisons with it are false, and one bad
    // frame would then stay in the eased values.
    input->zoom = nan;
    input->rotate = {inf, nan};
    Frames(4, Dt);
    EXPECT_FLOAT_EQ(rig->zoomModule.TargetDistance(), 7.f);
    EXPECT_FLOAT_EQ(rig->rotateModule.targetYaw, 0.f);
    EXPECT_FLOAT_EQ(rig->rotateModule.targetPitch, 20.f);
    EXPECT_TRUE(std::isfinite(rig->Yaw()) && std::isfinite(rig->Pitch()) && std::isfinite(rig->Distance()));
}

// A fixed step of 0.03125 s spans two frames, so 64 frames hold 32 physics steps. At one degree
// per tick, the growth of targetYaw counts the ticks.
TEST_F(FreeCameraTest, PhysicsStepTickRunsOncePerStepAndNotPerFrame) {
    Time::SetFixedDeltaTime(0.03125f);
    for (bool physics : {false, true}) {
        BuildRig([&](FreeCamera& r) { r.usePhysicsStep = physics; });
        float before = rig->rotateModule.targetYaw;
        input->rotate = {1.f, 0.f};
        Frames(64, Dt);
        EXPECT_FLOAT_EQ(rig->rotateModule.targetYaw - before, physics ? 32.f : 64.f) << physics;
        rig->GetSceneObject()->SetActive(false);
    }
}

TEST_F(FreeCameraTest, SettingThePivotTransformMovesCameraPivot) {
    BuildRig();
    Transform* pivot = rig->CameraPivot();
    auto* other = Make("Other")->GetTransform();
    other->SetPosition({10.f, 0.f, 0.f});
    rig->pivot.SetTransform(other);
    EXPECT_EQ(rig->CameraPivot(), pivot);
    EXPECT_EQ(pivot->Parent(), other);
    EXPECT_TRUE(Near(pivot->Position(), {10.f, 0.f, 0.f}));
    Step(Dt);
    // Had the old position been kept, 10 units within one frame would read as 640 units per second
    // and set off the speed effect.
    EXPECT_TRUE(Near(rig->pivot.Velocity(), Vector3::Zero())) << "no jump taken as speed";
}

// The pivot object is a child of the car and goes with it, so both getters must report null rather
// than a dead object, and the virtual camera holds its last pose until SetTransform makes a new
// pivot.
TEST_F(FreeCameraTest, AVehicleSwapLeavesTheCameraInPlaceUntilANewTargetIsSet) {
    BuildRig();
    Frames(32, Dt);
    Vector3 pose = virtualCamera->GetTransform()->Position();
    Object::Destroy(target->GetSceneObject());
    Frames(8, Dt);
    EXPECT_EQ(rig->CameraPivot(), nullptr);
    EXPECT_EQ(rig->pivot.Transform(), nullptr);
    EXPECT_TRUE(Near(virtualCamera->GetTransform()->Position(), pose));

    auto* swapped = Make("NewCar")->GetTransform();
    swapped->SetPosition({50.f, 0.f, 0.f});
    target = swapped;
    rig->pivot.SetTransform(swapped);
    ASSERT_NE(rig->CameraPivot(), nullptr);
    EXPECT_EQ(rig->CameraPivot()->Parent(), swapped);
    EXPECT_EQ(virtualCamera->Follow(), rig->CameraPivot());
    Frames(64, Dt);
    EXPECT_LT(Vector3::Distance(virtualCamera->GetTransform()->Position(), swapped->Position()), 8.f);
}

// A copy that kept the original's pivot would leave two rigs writing rotation to one transform.
TEST_F(FreeCameraTest, ACopiedRigMakesItsOwnCameraPivot) {
    BuildRig();
    Transform* original = rig->CameraPivot();
    auto* copy = SceneObject::Instantiate(rig->GetSceneObject())->GetComponent<FreeCamera>();
    ASSERT_NE(copy->CameraPivot(), nullptr);
    EXPECT_NE(copy->CameraPivot(), original);
    EXPECT_EQ(copy->CameraPivot()->Parent(), target);
    EXPECT_EQ(copy->GetVirtualCamera()->Follow(), copy->CameraPivot());
    EXPECT_EQ(virtualCamera->Follow(), original);
    EXPECT_EQ(original->Parent(), target);
}

// The last two fields are the expected results. Not being live blocks both axes, but only if
// disableIsNotLive is set; the Fire1 modifier gates rotation alone, so ModifierNotHeld still
// zooms.
struct ProviderCase {
    const char* name;
    bool live, disableIsNotLive, rotateModifier, fireHeld;
    bool rotates, zooms;
};

TEST_F(FreeCameraTest, StandardProviderReadsTouchAxesOnlyWhenAllowed) {
    const ProviderCase cases[] = {
        {"NotLive", false, true, false, false, false, false},
        {"NotLiveButAllowed", false, false, false, false, true, true},
        {"Live", true, true, false, false, true, true},
        {"ModifierNotHeld", true, true, true, false, false, true},
        {"ModifierHeld", true, true, true, true, true, true},
    };
    Log::Capture quiet;
    // Without a rival the rig would be live at whatever priority. This one's default lies between
    // the 20 that beats it and the 5 that loses.
    auto* other = Make("Other")->AddComponent<VirtualCamera>();
    for (const auto& c : cases) {
        auto* o = Make("Rig");
        o->SetActive(false);
        auto* camera = o->AddComponent<VirtualCamera>();
        auto* provider = o->AddComponent<FreeCameraStandardInputProvider>();
        auto* r = o->AddComponent<FreeCamera>();
        provider->disableIsNotLive = c.disableIsNotLive;
        provider->rotateModifier = c.rotateModifier;
        o->SetActive(true);
        camera->SetPriority(c.live ? 20 : 5);
        TouchInput::SetAxis("Mouse X", 0.5f);
        TouchInput::SetAxis("Mouse Y", -0.25f);
        TouchInput::SetAxis("Mouse ScrollWheel", 2.f);
        TouchInput::SetButton("Fire1", c.fireHeld);
        Step(Dt);
        ASSERT_EQ(r->IsLive(), c.live) << c.name;
        ASSERT_EQ(r->InputProvider(), provider);
        Vector2 rotate = provider->RotateValue();
        EXPECT_TRUE(Near(rotate, c.rotates ? Vector2(0.5f, -0.25f) : Vector2())) << c.name;
        EXPECT_FLOAT_EQ(provider->ZoomValue(), c.zooms ? 2.f : 0.f) << c.name;
        Object::Destroy(o);
        Step(Dt);
    }
    TouchInput::SetAxis("Mouse X", 0.f);
    TouchInput::SetAxis("Mouse Y", 0.f);
    TouchInput::SetAxis("Mouse ScrollWheel", 0.f);
    (void)other;
}

} // namespace
