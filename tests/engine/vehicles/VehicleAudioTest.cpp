/*
 * Checks the gear and engine revolutions that the vehicle audio derives from speed and throttle,
 * without wheels or ground. The fixture forces the speed onto a floating body, so a test chooses a
 * speed and throttle, lets some steps pass and reads the result. Gear and revs carry over from one
 * drive to the next, which makes the order of the drives part of the tests.
 */
#include "VehicleTestSupport.h"

using namespace Engine;
using namespace VehicleTestSupport;

namespace {

// A weightless body gliding at a set speed, with a controller and the gearbox on it.
class VehicleAudioTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto* o = Make("glider");
        body = o->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        controller = o->AddComponent<VehicleController>();
        controller->Tuning().aeroDrag = 0.f;
        controller->Tuning().aeroDownforce = 0.f;
        audio = o->AddComponent<VehicleAudio>();
    }
    void Drive(float speed, float throttle, float seconds = 1.f) {
        controller->SetThrottleInput(throttle);
        for (int i = 0; i < static_cast<int>(seconds * 50.f); ++i) {
            // Set again before each step, so nothing that acts on the body can pull it away from
            // the wanted speed.
            body->SetVelocity({0.f, 0.f, speed});
            Step(0.02f);
        }
    }
    Rigidbody* body = nullptr;
    VehicleController* controller = nullptr;
    VehicleAudio* audio = nullptr;
};

struct GearStep {
    float speed, throttle;
    int gear;
};

TEST_F(VehicleAudioTest, GearboxShiftsWithSpeedAndHoldsUntilWellBelowTheLowerGear) {
    // Top speeds 9, 16, 24, 33, 43, 55 m/s; down a gear below 85 % of the lower one's.
    const GearStep steps[] = {
        {0.f, 0.f, 0},   {0.f, 0.5f, 1},   {5.f, 1.f, 1},  {12.f, 1.f, 2}, {20.f, 1.f, 3},  {15.f, 0.f, 3},
        {13.f, 0.f, 2},  {30.f, 1.f, 4},   {60.f, 1.f, 6}, {7.f, 0.f, 1},  {0.2f, 0.f, 0},  {-3.f, 0.f, -1},
        {0.f, -0.5f, -1}, {0.3f, -0.5f, -1}, {0.f, 0.f, 0},
    };
    for (const auto& s : steps) {
        Drive(s.speed, s.throttle, 0.2f);
        EXPECT_EQ(audio->Gear(), s.gear) << "at " << s.speed << " m/s, throttle " << s.throttle;
    }
}

TEST_F(VehicleAudioTest, RevsRiseThroughAGearAndDropAfterTheShift) {
    Drive(0.f, 0.f);
    EXPECT_NEAR(audio->EngineRpm(), 800.f, 1.f);
    Drive(4.f, 1.f);
    float low = audio->EngineRpm();
    Drive(8.5f, 1.f);
    float high = audio->EngineRpm();
    EXPECT_GT(high, low + 1500.f);
    // Revs run from 800 to 7000 over the gear's speed range: at 8.5 of first gear's 9 m/s that is
    // about 6656.
    EXPECT_NEAR(high, 800.f + 6200.f * 8.5f / 9.f, 50.f);
    Drive(10.f, 1.f);
    EXPECT_EQ(audio->Gear(), 2);
    EXPECT_LT(audio->EngineRpm(), high - 1000.f);
    // Pulling away, the throttle holds the revs up.
    Drive(0.6f, 1.f);
    // Speed alone would give 0.6 / 9 of the range, about 1213; the throttle keeps at least a
    // quarter of it, 2350.
    EXPECT_GT(audio->EngineRpm(), 800.f + 6200.f * 0.25f - 50.f);
    // Reverse revs follow the reverse top speed.
    Drive(-6.f, -1.f);
    EXPECT_EQ(audio->Gear(), -1);
    // 6 m/s counts as half of the reverse range, giving 3900.
    EXPECT_NEAR(audio->EngineRpm(), 800.f + 6200.f * 0.5f, 50.f);
}

} // namespace
