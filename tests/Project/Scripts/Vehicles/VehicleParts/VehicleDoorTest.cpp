/*
 * Runs a hinged vehicle door through real physics: opening and closing on the hinge motor,
 * latching, being blocked, and coming off. Build sets up the car, door, hinge, handle and sounds,
 * after which a test calls the door and advances physics steps until its state changes. The state
 * decides which calls have an effect, while the motor, limits and sounds show what the door did
 * about it. Left and right doors swing with opposite signs, so angles and velocities are compared
 * through a sign or through Opening. Build has to come first in a test, because the fixture's
 * pointers are null until then.
 */
#include <gtest/gtest.h>

#include "TestSupport/CaseName.h"

#include <cmath>

#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoor.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace Engine;
using NorvixGames::Vehicle::VehicleDoor;
using NorvixGames::Vehicle::VehicleDoorWindow;
using NorvixGames::Vehicle::VehicleSideMirror;
using State = VehicleDoor::DoorStates;
using Side = VehicleDoor::DoorSide;

namespace {

using TestSupport::PrintTo;

// A kinematic car body with one 1 m door hinged at its front edge on the car's left (-X) or right
// (+X) side; both open outward, 70 degrees at most, on a motor of 200.
class VehicleDoorTest : public TestSupport::RuntimeTest {
protected:
    // Builds the whole car for one side. It may be called again within a test once the previous
    // car has been destroyed, since it overwrites the fixture's pointers.
    void Build(Side side) {
        const float x = side == Side::Left ? -1.05f : 1.05f;
        car = Make("Car");
        car->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
        auto* carBody = car->AddComponent<Rigidbody>();
        carBody->SetIsKinematic(true);

        auto* object = Make("Door", car);
        object->GetTransform()->SetPosition({x, 0, 0.5f});
        object->AddComponent<BoxCollider>()->SetSize({0.1f, 1, 1});
        body = object->AddComponent<Rigidbody>();
        body->SetMass(20);
        hinge = object->AddComponent<HingeJoint>();
        hinge->SetConnectedBody(carBody);
        // The anchor is in door space: half of the 1 m length forward of the centre, which puts
        // the hinge at z = 1.0 with the door centre at 0.5.
        hinge->SetAnchor({0, 0, 0.5f});
        hinge->SetAxis(Vector3::Up());
        hinge->SetUseLimits(true);
        // Outward is a positive angle on the left and a negative one on the right, so the closed
        // position is the lower limit of one range and the upper limit of the other.
        hinge->SetLimits(side == Side::Left ? JointLimits{0, 70} : JointLimits{-70, 0});
        // Target velocity starts at 0 and the motor's force is 200; the tests later find plus or
        // minus 200 as the velocity, set by the door.
        hinge->SetMotor({0, 200, false});
        handle = Make("Handle", object)->GetTransform();
        openAudio = Sound(object, "open");
        closeAudio = Sound(object, "close");

        // Side, handle and sounds must be in place before the door wakes, because it already
        // pushes itself shut with a velocity that depends on the side.
        runtime->SuspendAwakeForTest();
        door = object->AddComponent<VehicleDoor>();
        door->Side = side;
        door->handle = handle;
        door->openAudio = openAudio;
        door->closeAudio = closeAudio;
        runtime->ResumeAwakeForTest();
    }
    AudioSource* Sound(SceneObject* parent, const char* clip) {
        auto* source = Make(clip, parent)->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Create(clip, 0.5f));
        return source;
    }
    static int Plays(const char* clip) { return AudioService::Get().PlayCount(clip); }
    // Opening angle as a positive number on both sides: a right door at -65 degrees gives 65.
    float Opening() const { return door->Side == Side::Right ? -door->doorAngle() : door->doorAngle(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(runtime->fixedDeltaTime);
    }
    // Advances one step at a time and stops in the very step that reaches the state, so a caller
    // can check the angle at that moment. After maxSteps it returns false, which callers turn into
    // a failure.
    bool StepUntil(State state, int maxSteps = 300) {
        for (int i = 0; i < maxSteps && door->State() != state; ++i) Steps(1);
        return door->State() == state;
    }
    // One physics step per frame for `seconds` of scaled time.
    void RunScaled(float seconds) { Steps(static_cast<int>(std::lround(seconds / runtime->fixedDeltaTime))); }

    SceneObject* car = nullptr;
    Rigidbody* body = nullptr;
    HingeJoint* hinge = nullptr;
    Transform* handle = nullptr;
    AudioSource* openAudio = nullptr;
    AudioSource* closeAudio = nullptr;
    VehicleDoor* door = nullptr;
};

struct SideCase {
    const char* name;
    Side side;
};

class VehicleDoorSides : public VehicleDoorTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(VehicleDoorSides, SwingsOpenOnTheMotorAndLatchesClosed) {
    Build(GetParam().side);
    // Direction of opening: +1 on the left, -1 on the right. A closing motor has the opposite
    // sign.
    const float sign = GetParam().side == Side::Right ? -1.f : 1.f;
    EXPECT_EQ(door->State(), State::Closed);
    EXPECT_TRUE(hinge->UseMotor());
    EXPECT_FLOAT_EQ(hinge->Motor().targetVelocity, -200.f * sign) << "a closed door is pushed shut";
    EXPECT_FLOAT_EQ(body->AngularDrag(), 10.f);
    EXPECT_TRUE(std::isinf(hinge->BreakForce()));
    Steps(10);
    EXPECT_NEAR(door->doorAngle(), 0.f, 1.f);

    door->Open();
    EXPECT_EQ(door->State(), State::Opening);
    EXPECT_FLOAT_EQ(hinge->Motor().targetVelocity, 200.f * sign);
    EXPECT_FLOAT_EQ(hinge->Motor().force, 200.f);
    EXPECT_FLOAT_EQ(hinge->Limits().bounciness, 0.1f);
    EXPECT_EQ(Plays("open"), 1);

    ASSERT_TRUE(StepUntil(State::Opened));
    // Opened is reported close to the 70 degree limit, not somewhere on the way.
    EXPECT_GT(Opening(), 65.f);
    EXPECT_FALSE(hinge->UseMotor()) << "an open door hangs free";
    Steps(20);
    EXPECT_EQ(door->State(), State::Opened);
    // With the motor off the door may bounce back from its limit a little, hence 55 here and 65
    // above.
    EXPECT_GT(Opening(), 55.f);

    door->Close();
    EXPECT_EQ(door->State(), State::Closing);
    EXPECT_TRUE(hinge->UseMotor());
    EXPECT_FLOAT_EQ(hinge->Motor().targetVelocity, -200.f * sign);
    EXPECT_FLOAT_EQ(hinge->Limits().bounciness, 0.f);
    // Closing makes no sound when it starts; the sound belongs to the moment the door reaches its
    // frame.
    EXPECT_EQ(Plays("close"), 0);
    ASSERT_TRUE(StepUntil(State::Closed));
    EXPECT_LT(Opening(), 5.f);
    EXPECT_EQ(Plays("close"), 1) << "the latch";
    Steps(30);
    EXPECT_EQ(door->State(), State::Closed);
    EXPECT_NEAR(door->doorAngle(), 0.f, 1.f);
}

INSTANTIATE_TEST_SUITE_P(VehicleDoorTest, VehicleDoorSides, ::testing::Values(SideCase{"Left", Side::Left}, SideCase{"Right", Side::Right}),
                         TestSupport::CaseName());

TEST_F(VehicleDoorTest, OpenOnlyFromClosedAndCloseWhenClosedIsSilent) {
    Build(Side::Left);
    Steps(2);
    door->Close();
    EXPECT_EQ(Plays("close"), 0);
    // Spoils the motor on purpose, so that the next Close has something to restore even though the
    // door is already closed.
    hinge->SetMotor({0, 200, false});
    hinge->SetUseMotor(false);
    door->Close();
    EXPECT_TRUE(hinge->UseMotor()) << "re-applied";
    EXPECT_FLOAT_EQ(hinge->Motor().targetVelocity, -200.f);

    door->Open();
    door->Open();
    EXPECT_EQ(Plays("open"), 1);
    Steps(5);
    // Repeated calls are ignored both right after the first one and a few steps into the swing;
    // the play count would reveal a restart.
    door->Open();
    EXPECT_EQ(Plays("open"), 1);
    ASSERT_TRUE(StepUntil(State::Opened));
    door->Open();
    EXPECT_EQ(door->State(), State::Opened);
    door->Close();
    // Open is refused while the door is closing, so it has to latch before it can be opened again.
    door->Open();
    EXPECT_EQ(door->State(), State::Closing);
    EXPECT_EQ(Plays("open"), 1);
}

TEST_F(VehicleDoorTest, ToggleFollowsTheState) {
    Build(Side::Left);
    Steps(2);
    door->Toggle();
    EXPECT_EQ(door->State(), State::Opening);
    Steps(10);
    // Ten steps in, the door is still opening, and Toggle reverses it without waiting for the end
    // of the swing.
    door->Toggle();
    EXPECT_EQ(door->State(), State::Closing);
    door->Toggle();
    EXPECT_EQ(door->State(), State::Closing) << "Open does nothing unless closed";
}

TEST_F(VehicleDoorTest, HandlePunchTurnsWithTheSideAndSettles) {
    for (Side side : {Side::Left, Side::Right}) {
        Build(side);
        Steps(2);
        door->Open();
        Step(0.05f);
        // The x part of the turned forward vector is the sine of the handle's yaw, so its sign
        // tells the direction. The threshold of 0.01 is a turn of about 0.6 degrees.
        const float turn = (handle->LocalRotation() * Vector3::Forward()).x;
        EXPECT_GT(side == Side::Left ? turn : -turn, 0.01f);
        RunScaled(0.5f);
        EXPECT_LT(Quaternion::Angle(handle->LocalRotation(), Quaternion::Identity()), 0.1f);
        Object::Destroy(car);
        // Destruction takes effect with the frame, so the old car is gone before the next Build
        // places another at the same spot.
        Step();
    }
}

TEST_F(VehicleDoorTest, ObstacleStopsTheDoorWhichLatchesOnlyBackInTheFrame) {
    Build(Side::Left);
    // A post in the swing path, about 35 degrees open.
    auto* post = Make("Post");
    // Seen from the hinge at (-1.05, 1.0) in x and z, the post is 0.55 out and 0.8 back: an angle
    // of about 35 degrees at a distance of 0.97, just inside the reach of the 1 m door.
    post->GetTransform()->SetPosition({-1.6f, 0, 0.2f});
    post->AddComponent<BoxCollider>()->SetSize({0.1f, 2, 0.1f});
    Steps(2);
    door->Open();
    // Coming to a halt against the post also ends the opening, although the door is far from its
    // limit; otherwise the motor would keep pressing.
    ASSERT_TRUE(StepUntil(State::Opened));
    EXPECT_LT(door->doorAngle(), 50.f);
    EXPECT_GT(door->doorAngle(), 15.f);
    EXPECT_FALSE(hinge->UseMotor());
    Steps(10);
    EXPECT_EQ(door->State(), State::Opened);

    // Pushed back by hand until it reaches the frame.
    for (int i = 0; i < 200 && door->State() != State::Closed; ++i) {
        // Set anew in each step, because the door's strong angular drag would soon stop a single
        // push. Negative turns a left door towards its frame.
        body->SetAngularVelocity({0, -3, 0});
        Steps(1);
        // Closing by hand changes nothing until the angle is below 5 degrees, which is where the
        // latch takes over.
        if (door->doorAngle() >= 5.f) EXPECT_EQ(door->State(), State::Opened);
    }
    EXPECT_EQ(door->State(), State::Closed);
    EXPECT_TRUE(hinge->UseMotor());
    EXPECT_EQ(Plays("close"), 1);
}

TEST_F(VehicleDoorTest, BreaksOffUnderForceAndIsRemovedThirtyScaledSecondsLater) {
    Build(Side::Left);
    Steps(2);
    // Replaces the infinite break force the door normally has, so the blow below can tear the
    // joint.
    hinge->SetBreakForce(2000);
    const Vector3 before = door->GetTransform()->Position();
    // An impulse of 5000 on 20 kg asks for 250 m/s, which the hinge cannot hold at a break force
    // of 2000. The break shows up in the physics steps that follow.
    body->AddForce({-5000, 0, 0}, ForceMode::Impulse);
    Steps(3);
    EXPECT_TRUE(door->IsBreaked());
    EXPECT_EQ(door->GetTransform()->Parent(), nullptr);
    EXPECT_FALSE(door->Enabled());
    EXPECT_EQ(body->Interpolation(), RigidbodyInterpolation::Interpolate);
    EXPECT_LT(door->GetTransform()->Position().x, before.x - 0.1f) << "knocked away, world pose kept";

    // Asked to move after it came off: nothing happens.
    door->Open();
    door->Close();
    // Without a hinge the angle reads as zero instead of a stale or invalid value.
    EXPECT_EQ(door->doorAngle(), 0.f);

    // Paused time does not count.
    Time::SetTimeScale(0);
    // Sixty unscaled seconds, twice the delay, which would remove the door if the countdown
    // ignored the time scale.
    runtime->RunFor(60.f, 0.1f);
    EXPECT_TRUE(door->GetSceneObject()->ActiveSelf());
    Time::SetTimeScale(1);
    RunScaled(29.f);
    EXPECT_TRUE(door->GetSceneObject()->ActiveSelf());
    // Together with the 29 s this makes 30.2 s, just past the delay, so the removal is bracketed
    // from both sides.
    RunScaled(1.2f);
    EXPECT_FALSE(door->GetSceneObject()->ActiveSelf());
}

TEST_F(VehicleDoorTest, JointRemovedByAnotherPartyDetachesOnTheNextStep) {
    Build(Side::Right);
    Steps(2);
    Object::Destroy(hinge);
    // Long enough for the joint to be destroyed but shorter than a physics step, which separates
    // the loss of the hinge from the door's reaction to it.
    Step(0.001f);
    EXPECT_EQ(door->GetTransform()->Parent(), car->GetTransform()) << "no physics step yet";
    Steps(1);
    EXPECT_EQ(door->GetTransform()->Parent(), nullptr);
    RunScaled(30.2f);
    EXPECT_FALSE(door->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(car->ActiveSelf());
}

TEST_F(VehicleDoorTest, FindsItsPartsAndMeasuresItsRange) {
    auto* root = Make("Holder");
    // Sits under an unrelated root, so a door that searched the whole scene would wrongly pick it
    // up.
    auto* mirror = Make("Mirror", root)->AddComponent<VehicleSideMirror>();
    (void)mirror;
    Build(Side::Right);
    EXPECT_EQ(door->Mirror(), nullptr);
    EXPECT_EQ(door->Window(), nullptr);
    EXPECT_FLOAT_EQ(door->GetMaxAngle(), -70.f);
    door->Side = Side::Left;
    // The hinge limits are still -70 to 0 here, so the sign of the result comes from Side and not
    // from the limits.
    EXPECT_FLOAT_EQ(door->GetMaxAngle(), 70.f);

    auto* withParts = Make("Door2");
    auto* glass = Make("Glass", withParts)->AddComponent<VehicleDoorWindow>();
    auto* housing = Make("Housing", withParts)->AddComponent<VehicleSideMirror>();
    // Added after its children, so that a search made when the door is created can already find
    // them.
    auto* second = withParts->AddComponent<VehicleDoor>();
    EXPECT_EQ(second->Window(), glass);
    EXPECT_EQ(second->Mirror(), housing);
    // No body and no joint: a door without its hinge counts as come off, and nothing throws.
    EXPECT_TRUE(second->IsBreaked());
    second->Open();
    EXPECT_EQ(second->State(), State::Closed);
    Steps(1);
    // The first physics step notices the missing hinge and switches the component off, as with a
    // door that was torn away.
    EXPECT_FALSE(second->Enabled());
}

} // namespace
