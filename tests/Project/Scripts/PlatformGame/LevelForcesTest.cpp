/*
 * Checks the two trigger volumes that push the player's car, the ramp force and the speed booster,
 * on a full car from the content template. A test places a trigger at a height of 50 m, launches
 * the car inside it with a chosen pose and speed, and advances one fixed physics step at a time.
 * The outcome is read from the trigger itself or from the velocities of the car's bodies.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/PlatformGame/PlatformCircleRampForce.h"
#include "Project/Scripts/PlatformGame/PlatformSpeedBooster.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Vehicles/CarTemplate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace Engine;
using namespace Project;

namespace {

using TestSupport::PrintTo;

// The 1,200 kg car of the built-in content, in the air, and a large trigger to put it in.
class LevelForcesTest : public TestSupport::RuntimeTest {
protected:
    PlayerVehicleController* car = nullptr;

    void SetUp() override {
        // Awake is held back until Build has returned, so the car's parts wake with the whole
        // hierarchy in place.
        runtime->SuspendAwakeForTest();
        car = Content::CarTemplate::Build("Car", {0.f, 50.f, 0.f});
        runtime->ResumeAwakeForTest();
    }

    template <class T>
    T* Area(Vector3 position) {
        // The type name only labels the object; its text differs between compilers, so no lookup
        // should rely on it.
        auto* object = Make(typeid(T).name());
        object->GetTransform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        // A 20 m cube reaches 10 m from its centre. At 150 km/h the car covers about 42 m a
        // second, so it stays inside for the few steps a test takes.
        box->SetSize({20.f, 20.f, 20.f});
        box->SetIsTrigger(true);
        return object->AddComponent<T>();
    }
    Rigidbody* Body() const { return car->Rigidbody.Get(); }
    // Puts the car at `position` turned by `euler`, moving at `kmh` along its own forward axis;
    // its doors, bodies of their own on hinges, move with it.
    void Launch(Vector3 position, Vector3 euler, float kmh) {
        // The move comes first because the loop below reads the car's new forward axis. Dividing
        // by 3.6 turns km/h into m/s, so 50 becomes about 13.9, and a negative speed means
        // reversing. Giving each body the same velocity and no spin starts the hinges without
        // strain.
        car->Transport(position, Quaternion::Euler(euler));
        for (auto* body : car->GetComponentsInChildren<Rigidbody>()) {
            body->SetVelocity(car->GetTransform()->Forward() * (kmh / 3.6f));
            body->SetAngularVelocity(Vector3::Zero());
        }
    }
    // Adds mass times velocity over the car and its doors. Forces passed through the hinges act
    // equally on both sides and cancel in this sum, so only outside pushes change it.
    Vector3 Momentum() const {
        Vector3 sum;
        for (auto* body : car->GetComponentsInChildren<Rigidbody>()) sum += body->Velocity() * body->Mass();
        return sum;
    }
    void PhysicsStep() { Step(Time::FixedDeltaTime()); }
};

struct RampCase {
    const char* name;
    Vector3 euler;
    float kmh;
    float force;
};

class RampForceTest : public LevelForcesTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(RampForceTest, PressesWithTheStrengthTimesUpsideDownTimesMassTimesForwardSpeed) {
    auto* ramp = Area<PlatformCircleRampForce>({0.f, 50.f, 0.f});
    Launch({0.f, 50.f, 0.f}, GetParam().euler, GetParam().kmh);
    PhysicsStep();
    ASSERT_EQ(ramp->Vehicle(), car);
    // The tolerance is 1% plus 1: 61 for 6000, 121 for 12000, and still 1 where the expected force
    // is zero.
    EXPECT_NEAR(ramp->PressingForce(), GetParam().force, GetParam().force * 0.01f + 1.f);
}

// Tripling the speed from 50 to 150 only doubles the expected force, so it does not grow in
// proportion to speed. An upright car and an upside-down one moving backwards both expect none.
INSTANTIATE_TEST_SUITE_P(Table, RampForceTest,
                         ::testing::Values(RampCase{"upright_at_50", {0.f, 0.f, 0.f}, 50.f, 0.f},
                                           RampCase{"upside_down_at_50", {0.f, 0.f, 180.f}, 50.f, 6000.f},
                                           RampCase{"upside_down_at_150", {0.f, 0.f, 180.f}, 150.f, 12000.f},
                                           RampCase{"upside_down_reversing", {0.f, 0.f, 180.f}, -50.f, 0.f}),
                         TestSupport::CaseName{});

TEST_F(LevelForcesTest, TheRampPushesAnUpsideDownCarTowardItsOwnFloor) {
    // The same car and state with and without the ramp: the ramp's share is its force over the mass.
    auto measure = [&](bool withRamp) {
        PlatformCircleRampForce* ramp = withRamp ? Area<PlatformCircleRampForce>({0.f, 50.f, 0.f}) : nullptr;
        Launch({0.f, 50.f, 0.f}, {0.f, 0.f, 180.f}, 50.f);
        // The first step lets the trigger notice the car; the velocity change is taken over the
        // second. Gravity acts in both runs and drops out of the difference.
        PhysicsStep();
        float before = Body()->Velocity().y;
        PhysicsStep();
        float change = Body()->Velocity().y - before;
        // The extra step after the destruction lets the scene settle before the lambda is used
        // again.
        if (ramp) Object::Destroy(ramp->GetSceneObject());
        PhysicsStep();
        return change;
    };
    float without = measure(false);
    float with = measure(true);
    // 6000 over 1,200 kg is 5 m/s², which over a step of 0.02 s would add 0.1 m/s. The sign is
    // positive because the push goes up.
    EXPECT_NEAR(with - without, 6000.f / Content::CarTemplate::Mass * Time::FixedDeltaTime(), 0.01f)
        << "upside down, the car's floor faces the sky";
}

TEST_F(LevelForcesTest, LeavingTheRampStopsThePush) {
    auto* ramp = Area<PlatformCircleRampForce>({0.f, 50.f, 0.f});
    Launch({0.f, 50.f, 0.f}, {0.f, 0.f, 180.f}, 50.f);
    PhysicsStep();
    ASSERT_EQ(ramp->Vehicle(), car);
    // 100 m along X is 90 m beyond the trigger's face, so one step is enough to register the exit.
    Launch({100.f, 50.f, 0.f}, {0.f, 0.f, 180.f}, 50.f);
    PhysicsStep();
    EXPECT_EQ(ramp->Vehicle(), nullptr);
    EXPECT_EQ(ramp->PressingForce(), 0.f);
}

TEST_F(LevelForcesTest, EveryBoosterEntryKicksAlongTheCarsOwnForwardAxis) {
    Area<PlatformSpeedBooster>({0.f, 50.f, 0.f});
    // Measured on the whole car: the doors share the kick through their hinges.
    for (int entry = 0; entry < 2; ++entry) {
        // A yaw of 90 degrees turns forward from +Z to +X, so the kick must show in p.x and leave
        // p.z near zero. Gravity only changes y, which is not checked.
        Launch({0.f, 50.f, 0.f}, {0.f, 90.f, 0.f}, 0.f);
        PhysicsStep();
        PhysicsStep();
        Vector3 p = Momentum();
        // The car spends two steps inside, yet the momentum must equal a single `force`: the kick
        // belongs to the entry, not to each step.
        EXPECT_NEAR(p.x, PlatformSpeedBooster::force, 50.f) << "entry " << entry;
        EXPECT_NEAR(p.z, 0.f, 50.f) << "entry " << entry;
        // Launching at zero speed outside wipes the momentum, so the next pass is a new entry that
        // starts from rest.
        Launch({100.f, 50.f, 0.f}, {0.f, 90.f, 0.f}, 0.f);
        PhysicsStep();
        EXPECT_NEAR(Momentum().x, 0.f, 50.f) << "leaving gives nothing";
    }
}

} // namespace
