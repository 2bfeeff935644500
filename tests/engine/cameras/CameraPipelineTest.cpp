/*
 * Runs single virtual cameras by hand and checks the pose that their attached components produce.
 * No brain takes part: each test calls the camera's state update with its own frame length and
 * reads the resulting state. Follow components place the camera, aim components turn it from that
 * place, and noise and offset alter the pose. The first update of a camera snaps into place
 * without damping or input, so many checks need a second update before time shows an effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/CameraOffset.h"
#include "engine/cameras/InputAxisProvider.h"
#include "engine/cameras/LookAtAim.h"
#include "engine/cameras/OffsetFollow.h"
#include "engine/cameras/OrbitalFollow.h"
#include "engine/cameras/PanTiltAim.h"
#include "engine/cameras/ThirdPersonFollow.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/math/MathTestHelpers.h"

using namespace Engine;
using Engine::MathTest::Near;

namespace {

constexpr float Dt = 0.125f;

class CameraPipelineTest : public TestSupport::RuntimeTest {
protected:
    // Belongs to an object of the runtime; tests move it to see the cameras react.
    Transform* target = nullptr;

    void SetUp() override {
        target = Make("Target")->GetTransform();
        target->SetPosition({1.f, 2.f, 3.f});
        // The quarter turn keeps the target's axes apart from the world's, so an offset applied in
        // the wrong space gives a different position.
        target->SetEulerAngles({0.f, 90.f, 0.f});
    }

    // Follow and look-at both point to the shared target. Tests that want a camera without a
    // target build it themselves.
    VirtualCamera* MakeVirtual(const std::string& name = "Virtual") {
        auto* v = Make(name)->AddComponent<VirtualCamera>();
        v->SetFollow(target);
        v->SetLookAt(target);
        return v;
    }
};

TEST_F(CameraPipelineTest, ThirdPersonFollowKeepsTheCameraDistanceBehindTheTarget) {
    auto* v = MakeVirtual();
    auto* follow = v->GetSceneObject()->AddComponent<ThirdPersonFollow>();
    follow->SetCameraDistance(5.f);
    // This first update snaps, so the exact position can be checked without waiting for damping.
    v->UpdateCameraState(Dt);

    // Shoulder (0.5, -0.4, 0) plus the 0.4 vertical arm, then 5 back, in the target's axes.
    Quaternion r = target->Rotation();
    EXPECT_TRUE(Near(v->State().Position, target->Position() + r * Vector3(0.5f, 0.f, -5.f)));
    EXPECT_TRUE(Near(v->State().Rotation, r));
    EXPECT_TRUE(Near(v->GetTransform()->Position(), v->State().Position)) << "the object takes the pose";

    // Damping lets the camera lag behind a moving target, then catch up.
    follow->SetShoulderOffset({});
    follow->SetVerticalArmLength(0.f);
    // With shoulder and arm at zero, the goal is simply 5 units behind the target. The target
    // jumps 10 units, and one update must leave the camera more than 1 unit short of the goal.
    target->SetPosition({11.f, 2.f, 3.f});
    v->UpdateCameraState(Dt);
    Vector3 behind = target->Position() - target->Forward() * 5.f;
    EXPECT_GT(Vector3::Distance(v->State().Position, behind), 1.f);
    // 40 updates of 0.125 s make 5 s, long enough for the damped lag to fall below a thousandth of
    // a unit.
    for (int i = 0; i < 40; ++i) v->UpdateCameraState(Dt);
    EXPECT_TRUE(Near(v->State().Position, behind, 1e-3f));

    // A new distance is reached in a single update, unlike a movement of the target, which is
    // damped.
    follow->SetCameraDistance(8.f);
    v->UpdateCameraState(Dt);
    EXPECT_NEAR(Vector3::Distance(v->State().Position, target->Position()), 8.f, 1e-3f);
}

TEST_F(CameraPipelineTest, AHardLockedOffsetRidesWithTheTargetAndTheAimLooksAtIt) {
    auto* locked = MakeVirtual("Locked");
    auto* lock = locked->GetSceneObject()->AddComponent<OffsetFollow>();
    lock->SetFollowOffset({0.f, 1.f, 0.5f});
    // Zero damping locks the camera to the offset. With no aim component attached, it also takes
    // over the target's rotation.
    lock->SetDamping({});
    locked->UpdateCameraState(Dt);
    EXPECT_TRUE(Near(locked->State().Position, target->Position() + target->Rotation() * Vector3(0.f, 1.f, 0.5f)));
    EXPECT_TRUE(Near(locked->State().Rotation, target->Rotation()));

    auto* aimed = MakeVirtual("Aimed");
    auto* world = aimed->GetSceneObject()->AddComponent<OffsetFollow>();
    // In world space the target's quarter turn no longer swings the offset round: the camera
    // stands 10 units back along world z and so looks along world forward.
    world->SetBinding(OffsetFollow::BindingMode::WorldSpace);
    world->SetFollowOffset({0.f, 0.f, -10.f});
    aimed->GetSceneObject()->AddComponent<LookAtAim>();
    aimed->UpdateCameraState(Dt);
    EXPECT_TRUE(Near(aimed->State().Position, target->Position() + Vector3(0.f, 0.f, -10.f)));
    EXPECT_TRUE(Near(aimed->State().Rotation * Vector3::Forward(), Vector3::Forward()));

    // The damped body lags far behind the target; the aim still looks straight at it.
    world->SetDamping({5.f, 5.f, 5.f});
    // The target rises from y = 2 to 12, while strong damping keeps the camera below 5. The aim
    // has to work from the place the body reached in this same update, or its direction would miss
    // the target.
    target->SetPosition({1.f, 12.f, 3.f});
    aimed->UpdateCameraState(Dt);
    EXPECT_LT(aimed->State().Position.y, 5.f);
    Vector3 toTarget = (target->Position() - aimed->State().Position).Normalized();
    EXPECT_TRUE(Near(aimed->State().Rotation * Vector3::Forward(), toTarget));
}

TEST_F(CameraPipelineTest, NoiseIsTheSameForTheSameSeedAndFramesAndFollowsItsGains) {
    // Every call builds a fresh camera without a target, so the recorded states hold nothing but
    // the noise, and runs cannot influence each other.
    auto shake = [&](uint32_t seed, float amplitudeGain, float frequencyGain) {
        auto* v = Make("Noisy")->AddComponent<VirtualCamera>();
        auto* noise = v->GetSceneObject()->AddComponent<CameraNoise>();
        noise->SetProfile({{0.2f, 0.2f, 0.2f}, {2.f, 2.f, 1.f}, 1.5f});
        noise->SetSeed(seed);
        noise->SetAmplitudeGain(amplitudeGain);
        noise->SetFrequencyGain(frequencyGain);
        std::vector<CameraState> states;
        for (int i = 0; i < 24; ++i) {
            v->UpdateCameraState(0.05f);
            states.push_back(v->State());
        }
        return states;
    };
    auto a = shake(7, 1.f, 1.f), b = shake(7, 1.f, 1.f), other = shake(8, 1.f, 1.f);
    bool moved = false, differs = false;
    // Equal seeds must agree to the last bit, hence exact comparison. The bounds come from the
    // profile: 0.2 on each of three axes gives at most 0.2 * sqrt(3), about 0.346, and angles of
    // 2, 2 and 1 degrees combine to about 3.
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Position.x, b[i].Position.x);
        EXPECT_EQ(a[i].Rotation.y, b[i].Rotation.y);
        EXPECT_LE(a[i].Position.Magnitude(), 0.2f * 1.7321f);
        EXPECT_LE(Quaternion::Angle(a[i].Rotation, Quaternion::Identity()), 3.1f);
        // Collected over all frames, because a single one, such as the first, may have no visible
        // shake.
        moved |= a[i].Position.Magnitude() > 1e-3f;
        differs |= !Near(a[i].Position, other[i].Position, 1e-4f);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(differs) << "another seed shakes differently";

    for (auto& s : shake(7, 0.f, 1.f)) EXPECT_TRUE(Near(s.Position, {})) << "amplitude gain 0: no shake";
    // With no frequency the noise stays at its starting point, where the offset is zero.
    for (auto& s : shake(7, 1.f, 0.f)) EXPECT_TRUE(Near(s.Position, {})) << "frequency gain 0: the noise stands";
    auto doubled = shake(7, 1.f, 2.f);
    // The first update does not advance the noise, so index 5 has 5 advances at double speed, the
    // same noise time as 10 advances at index 10.
    EXPECT_TRUE(Near(doubled[5].Position, a[10].Position)) << "twice the frequency gain runs twice as fast";
}

TEST_F(CameraPipelineTest, TheCameraOffsetMovesTheFinishedPoseInItsOwnAxes) {
    auto* v = MakeVirtual();
    auto* follow = v->GetSceneObject()->AddComponent<ThirdPersonFollow>();
    follow->SetCameraDistance(4.f);
    auto* offset = v->GetSceneObject()->AddComponent<CameraOffset>();
    v->UpdateCameraState(Dt);
    // The pose without offset serves as the base. The target stands still, so the next update
    // gives the same body position and any difference comes from the offset.
    Vector3 body = v->State().Position;

    offset->SetOffset({0.f, 1.f, 3.f});
    // The 90 degree roll shows which axes the offset uses: its 1 unit up is applied along the
    // rolled up axis, not the target's.
    v->SetDutch(90.f);
    v->UpdateCameraState(Dt);
    Quaternion rolled = target->Rotation() * Quaternion::AngleAxis(90.f, Vector3::Forward());
    EXPECT_TRUE(Near(v->State().Rotation, rolled));
    EXPECT_TRUE(Near(v->State().Position, body + rolled * Vector3(0.f, 1.f, 3.f)));
    EXPECT_TRUE(Near(v->GetTransform()->Position(), body)) << "the object keeps the pose before the offset";
}

TEST_F(CameraPipelineTest, InputAxisProvidersTurnTheOrbitAndThePanTiltAim) {
    TouchInput::SetAxis("Mouse X", 0.5f);
    TouchInput::SetAxis("Mouse Y", 1.f);

    auto* orbit = MakeVirtual("Orbit");
    auto* orbital = orbit->GetSceneObject()->AddComponent<OrbitalFollow>();
    orbital->SetRadius(6.f);
    orbital->SetPitch(20.f);
    auto* provider = orbit->GetSceneObject()->AddComponent<InputAxisProvider>();
    // Index 0 is the horizontal axis and reads the value set above. Index 2 has no input name and
    // reads 0 instead of failing.
    EXPECT_FLOAT_EQ(provider->GetAxisValue(0), 0.5f);
    EXPECT_FLOAT_EQ(provider->GetAxisValue(2), 0.f) << "no name: 0";
    // The first update only places the camera; the second applies input once. Yaw becomes 0.5 *
    // 120 * 0.125 = 7.5 degrees and pitch 20 - 60 * 0.125 = 12.5, so positive vertical input
    // lowers the pitch.
    orbit->UpdateCameraState(Dt);
    orbit->UpdateCameraState(Dt);
    EXPECT_FLOAT_EQ(orbital->Yaw(), 0.5f * 120.f * Dt) << "the first update snaps without input";
    EXPECT_FLOAT_EQ(orbital->Pitch(), 20.f - 60.f * Dt);
    // Turning must not change the distance: the camera stays on a sphere of radius 6 and keeps
    // facing the target.
    EXPECT_NEAR(Vector3::Distance(orbit->State().Position, target->Position()), 6.f, 1e-4f);
    EXPECT_TRUE(Near(orbit->State().Rotation * Vector3::Forward(),
                     (target->Position() - orbit->State().Position).Normalized()));

    provider->SetEnabled(false);
    // The axes are still set, but the disabled provider passes on 0, so the yaw stays at 7.5.
    orbit->UpdateCameraState(Dt);
    EXPECT_FLOAT_EQ(orbital->Yaw(), 0.5f * 120.f * Dt) << "a disabled provider reads 0";

    auto* look = Make("Look")->AddComponent<VirtualCamera>();
    look->GetSceneObject()->AddComponent<PanTiltAim>();
    look->GetSceneObject()->AddComponent<InputAxisProvider>();
    // One snapping update and two that read input: the pan reaches 2 * 7.5 = 15 degrees. The tilt
    // goes 2 * 15 = 30 degrees upward, a negative pitch, which the Euler angles report as 360 - 30
    // = 330.
    look->UpdateCameraState(Dt);
    look->UpdateCameraState(Dt);
    look->UpdateCameraState(Dt);
    Vector3 euler = look->GetTransform()->EulerAngles();
    EXPECT_NEAR(euler.y, 2.f * 0.5f * 120.f * Dt, 1e-3f);
    EXPECT_NEAR(euler.x, 360.f - 2.f * 120.f * Dt, 1e-3f) << "positive vertical input looks up";
}

} // namespace
