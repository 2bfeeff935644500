/*
 * Drives a player car along a runway and checks how its statistics turn overtakes, time at high
 * speed, jumps and drifts into credit, and how the odometer is kept. Throttle sets the inputs and
 * Watch steps the runtime, comparing scores and credit frame by frame to find which feat was paid,
 * how much and how long after it last grew. Some tests write scores directly to reach a threshold
 * without driving. The order of Feat, Scores and the rates in Watch must agree, because they share
 * one index.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleStatisticsModule.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Vehicles/CatalogueVehicles.h"
#include "content/Vehicles/TrafficCarTemplate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"

using namespace Engine;
using namespace Project;

namespace {

float Credit() { return NorvixGames::CurrencySystem::GameCurrencySettings::Instance()->Credit.Value(); }

// The garage's hatchback on a long flat runway along +Z, its statistics watched frame by frame.
class VehicleStatisticsModuleTest : public TestSupport::RuntimeTest {
protected:
    PlayerVehicleController* car = nullptr;
    VehicleStatisticsModule* stats = nullptr;
    VehicleController* controller = nullptr;

    void SetUp() override {
        auto* ground = Make("Runway");
        // The box is 1 high with its centre at -0.5, so its top lies at y = 0. It reaches from z =
        // -100 to z = 1900, which leaves room to accelerate and brake.
        ground->GetTransform()->SetPosition({0.f, -0.5f, 900.f});
        ground->AddComponent<BoxCollider>()->SetSize({60.f, 1.f, 2000.f});
        auto* original = Content::CatalogueVehicles::BuildHatchback();
        car = SceneObject::Instantiate(original, {0.f, 0.6f, 0.f}, Quaternion::Identity())
                  ->GetComponent<PlayerVehicleController>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them again.
        ASSERT_NE(car, nullptr);
        stats = car->StatisticsModule.Get();
        controller = car->VehicleController.Get();
        ASSERT_NE(stats, nullptr);
        Frames(60);
    }

    // Sets all four inputs on each call. Those left out go back to 0, so Throttle(0.f, 1.f) also
    // straightens the wheels and releases the handbrake.
    void Throttle(float throttle, float brake = 0.f, float steer = 0.f, float handbrake = 0.f) {
        controller->SetThrottleInput(throttle);
        controller->SetBrakeInput(brake);
        controller->SetSteerInput(steer);
        controller->SetHandbrakeInput(handbrake);
    }

    enum Feat { Overtakes, HighSpeed, Fly, Drift };
    struct Payment {
        Feat feat;
        float amount;
        float score;           // the feat's score on the frame before
        float sinceLastGrowth; // seconds since the score last grew
    };
    std::array<float, 4> Scores() const {
        return {static_cast<float>(stats->Overtakes), stats->HighSpeedTime, stats->FlyScore, stats->DriftScore};
    }

    // Runs for `seconds`, noting each payment, the feat whose score it cleared, and how long after
    // that score last grew; every payment must be the score times the game's rate for the feat.
    std::vector<Payment> Watch(float seconds, const std::function<void()>& perFrame = {}) {
        // Rates per point, in the order of Feat. A jump of 0.9 s at 72 km/h scores 64.8, and 64.8
        // * 0.2 = 12.96 is paid as 13.
        static constexpr float Rates[4] = {100.f, 2.5f, 0.2f, 0.2f};
        std::vector<Payment> payments;
        auto last = Scores();
        std::array<float, 4> grewAt;
        // Until a score grows during the watch, its waiting time is measured from the start of the
        // watch.
        grewAt.fill(Time::TimeSinceStart());
        float credit = Credit();
        for (float end = Time::TimeSinceStart() + seconds; Time::TimeSinceStart() < end;) {
            if (perFrame) perFrame();
            Step();
            auto now = Scores();
            // A payment is noticed by the change in credit, so one that rounds to 0 leaves no
            // entry. If two feats were paid in the same frame, both would be given the full sum
            // and fail the rate check below.
            if (Credit() != credit) {
                for (int f = 0; f < 4; ++f)
                    if (now[f] == 0.f && last[f] > 0.f)
                        payments.push_back({Feat(f), Credit() - credit, last[f], Time::TimeSinceStart() - grewAt[f]});
                credit = Credit();
            }
            for (int f = 0; f < 4; ++f)
                if (now[f] > last[f]) grewAt[f] = Time::TimeSinceStart();
            last = now;
        }
        // Credit is paid in whole units: the score times its rate, rounded.
        for (auto& p : payments) EXPECT_FLOAT_EQ(p.amount, std::round(p.score * Rates[p.feat]));
        return payments;
    }
};

TEST_F(VehicleStatisticsModuleTest, TimeAbove100KmhIsPaidFiveSecondsAfterTheCarDropsBelowIt) {
    Throttle(1.f);
    ASSERT_TRUE(runtime->RunUntil([&] { return stats->SpeedKmh() > 100.f; }, 20.f));
    runtime->RunFor(3.f);
    float highSpeed = stats->HighSpeedTime;
    EXPECT_GT(highSpeed, 3.f);
    // The time keeps growing while the car brakes down to 100 km/h, and the five seconds start
    // only then. Watching for 8 s covers both.
    Throttle(0.f, 1.f);
    auto payments = Watch(8.f);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].feat, HighSpeed);
    EXPECT_NEAR(payments[0].sinceLastGrowth, 5.f, 0.05f);
    EXPECT_EQ(stats->HighSpeedTime, 0.f);
}

TEST_F(VehicleStatisticsModuleTest, AJumpIsPaidOnLandingAndAHopBelowOneCarriesOver) {
    // Launched 4 m above the runway at 20 m/s: about 0.9 s in the air at 72 km/h.
    auto* body = car->Rigidbody.Get();
    car->Transport({0.f, 4.5f, 0.f}, Quaternion::Identity());
    // The car has been standing still, so its body is woken before it is given a velocity.
    body->WakeUp();
    body->SetVelocity({0.f, 0.f, 20.f});
    auto payments = Watch(2.f);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].feat, Fly);
    // The score adds up time in the air multiplied by speed in km/h.
    EXPECT_NEAR(payments[0].score, 0.9f * 72.f, 12.f);
    EXPECT_LT(payments[0].sinceLastGrowth, 0.05f) << "paid on the first frame back on the ground";
    EXPECT_EQ(stats->FlyScore, 0.f);

    stats->FlyScore = 0.4f;
    Step();
    EXPECT_FLOAT_EQ(stats->FlyScore, 0.4f) << "a score below 1 stays for the next jump";
}

TEST_F(VehicleStatisticsModuleTest, AHandbrakeSlideOnFourWheelsIsPaidAsADriftFiveSecondsAfterItEnds) {
    Throttle(1.f);
    ASSERT_TRUE(runtime->RunUntil([&] { return stats->SpeedKmh() > 70.f; }, 20.f));
    bool drifted = false;
    int frames = 0;
    auto payments = Watch(12.f, [&] {
            if (stats->IsDrifting()) drifted = true;
            // The handbrake and full steering are held for the first 89 frames. After that the car
            // only brakes, so the slide ends and the wait for payment can run out.
            if (++frames < 90) Throttle(1.f, 0.f, 1.f, 1.f);
            else Throttle(0.f, 1.f);
        });
    EXPECT_TRUE(drifted);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].feat, Drift);
    EXPECT_GT(payments[0].score, 1.f);
    EXPECT_NEAR(payments[0].sinceLastGrowth, 5.f, 0.05f);
}

TEST_F(VehicleStatisticsModuleTest, PassingATrafficCarAtHighSpeedPaysOneOvertakeFiveSecondsLater) {
    // A parked traffic car in the next lane, with a second collider: the pass still counts once.
    auto* traffic = SceneObject::Instantiate(Content::TrafficCarTemplate::Build(), {-7.f, 0.6f, 260.f},
                                             Quaternion::Identity());
    auto* roof = Make("RoofRack", traffic);
    roof->GetTransform()->SetLocalPosition({0.f, 1.5f, 0.f});
    roof->AddComponent<BoxCollider>()->SetSize({1.5f, 0.1f, 2.f});
    int overtakes = 0;
    Throttle(1.f);
    auto payments = Watch(30.f, [&] {
        // The count is cleared when it is paid, so its highest value has to be caught while the
        // car is driving.
        overtakes = std::max(overtakes, stats->Overtakes);
        // Braking 40 m past the parked car ends the high-speed run, so its payment also falls
        // within the 30 s, after the one for the overtake.
        if (car->GetTransform()->Position().z > 300.f) Throttle(0.f, 1.f);
    });
    ASSERT_GT(car->GetTransform()->Position().z, 270.f) << "the car got past";
    EXPECT_EQ(overtakes, 1);
    ASSERT_EQ(payments.size(), 2u) << "the overtake, then the time at high speed";
    EXPECT_EQ(payments[0].feat, Overtakes);
    EXPECT_FLOAT_EQ(payments[0].amount, 100.f);
    EXPECT_EQ(payments[1].feat, HighSpeed);
    EXPECT_NEAR(payments[0].sinceLastGrowth, 5.f, 0.05f);
}

TEST_F(VehicleStatisticsModuleTest, OvertakesCountOnlyAtHighSpeedAndTheOdometerKeepsBackwardsDriving) {
    stats->OnOvertake();
    EXPECT_EQ(stats->Overtakes, 0);
    // A half second at high speed is already enough for an overtake to count, although a run that
    // short would not be paid itself.
    stats->HighSpeedTime = 0.5f;
    stats->OnOvertake();
    EXPECT_EQ(stats->Overtakes, 1);
    stats->Overtakes = 0;
    stats->HighSpeedTime = 0.f;

    float before = stats->Odometer;
    Throttle(-1.f);
    runtime->RunFor(3.f);
    EXPECT_LT(controller->Speed(), -1.f);
    EXPECT_GT(stats->Odometer, before + 3.f);
    car->GetSceneObject()->SetActive(false);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("vehicle_hatchback_odometer"), stats->Odometer);
    // Clearing the value in memory proves that activation reads the odometer back from the saved
    // preference.
    stats->Odometer = 0.f;
    car->GetSceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(stats->Odometer, PlayerPrefs::GetFloat("vehicle_hatchback_odometer"));
}

TEST_F(VehicleStatisticsModuleTest, AHighSpeedRunOfASecondOrLessIsNeitherPaidNorCleared) {
    stats->HighSpeedTime = 0.8f;
    float credit = Credit();
    // Six seconds is longer than the five-second wait, so a run of 0.8 s is held back by its
    // length and not by the delay.
    runtime->RunFor(6.f);
    EXPECT_FLOAT_EQ(stats->HighSpeedTime, 0.8f);
    EXPECT_EQ(Credit(), credit);
}

} // namespace
