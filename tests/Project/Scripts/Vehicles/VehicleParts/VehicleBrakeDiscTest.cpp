/*
 * Checks the heat gradient, the link between brake discs and wheels, and the heating and cooling
 * of a disc. Discs are children of a car that carries the heat module, and they find their nearest
 * wheel when the first frame runs. From then on a disc turns the wheel's brake torque and spin
 * into heat, and its share of the maximum picks the emission colour from the module's gradient.
 * The driving tests need ground under the car and time to settle before throttle and brake mean
 * anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Project/Scripts/Vehicles/VehicleParts/VehicleBrakeDisc.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBrakeDiscHeatModule.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicles/VehicleTestSupport.h"

using namespace Engine;
using NorvixGames::Vehicle::VehicleBrakeDisc;
using NorvixGames::Vehicle::VehicleBrakeDiscHeatModule;

namespace {

// Compares channel by channel with a small tolerance, since blended colours are rarely exact;
// `where` names the sample or frame that failed.
void ExpectColor(Color actual, Color expected, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << where;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << where;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << where;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << where;
}

TEST(VehicleBrakeDiscHeatGradientTest, DefaultGradientIsDarkToHalfThenGlowsRed) {
    const Gradient gradient = VehicleBrakeDiscHeatModule::DefaultHeatColorGradient();
    struct Sample {
        float t;
        Color expected;
    };
    // The samples between the keys prove linear blending: 0.625 lies halfway from 0.5 to 0.75, so
    // red is 0.98 / 2 = 0.49, and at 0.875 it is (0.98 + 5.98) / 2 = 3.48. Channels above 1 are
    // kept, not clamped.
    const Sample samples[] = {
        {0.f, Color(0.f, 0.f, 0.f, 1.f)},         {0.25f, Color(0.f, 0.f, 0.f, 1.f)},
        {0.5f, Color(0.f, 0.f, 0.f, 1.f)},        {0.625f, Color(0.49f, 0.0375f, 0.f, 1.f)},
        {0.75f, Color(0.98f, 0.075f, 0.f, 1.f)},  {0.875f, Color(3.48f, 0.2875f, 0.f, 1.f)},
        {1.f, Color(5.98f, 0.5f, 0.f, 1.f)},
    };
    for (const Sample& s : samples) ExpectColor(gradient.Evaluate(s.t), s.expected, "t=" + std::to_string(s.t));
}

class VehicleBrakeDiscTest : public TestSupport::RuntimeTest {
protected:
    VehicleBrakeDisc* MakeDisc(SceneObject* parent, Vector3 localPosition) {
        auto* object = Make("disc", parent);
        object->GetTransform()->SetLocalPosition(localPosition);
        auto* renderer = object->AddComponent<MeshRenderer>();
        // Each disc gets its own material, so the emission read from one disc cannot come from
        // another.
        renderer->SetSharedMaterials({runtime->CreateAsset<Material>()});
        auto* disc = object->AddComponent<VehicleBrakeDisc>();
        disc->rendererComponent = renderer;
        return disc;
    }
    static Color Emission(VehicleBrakeDisc* disc) {
        return disc->rendererComponent->Materials()[0]->GetColor("_EmissionColor");
    }
    static bool EmissionOn(VehicleBrakeDisc* disc) {
        return disc->rendererComponent->Materials()[0]->IsKeywordEnabled("_EMISSION");
    }
};

TEST_F(VehicleBrakeDiscTest, DiscsLinkToTheirNearestWheelOnTheFirstFrame) {
    auto car = VehicleTestSupport::MakeCar();
    car.body->SetIsKinematic(true);
    auto* module = car.root->AddComponent<VehicleBrakeDiscHeatModule>();
    module->heatSpeed = 0.7f;
    VehicleBrakeDisc* discs[4];
    // Positions close to the wheels but not exactly on them, in the order of car.wheels, so index
    // i of both arrays should match.
    const Vector3 near[4] = {{-0.7f, 0.2f, 1.3f}, {0.7f, 0.2f, 1.2f}, {-0.7f, 0.3f, -1.3f}, {0.75f, 0.25f, -1.25f}};
    for (int i = 0; i < 4; ++i) discs[i] = MakeDisc(car.root, near[i]);
    // Halfway between the two front wheels: the earlier one wins.
    VehicleBrakeDisc* middle = MakeDisc(car.root, {0.f, 0.25f, 1.3f});
    // Creating a disc does not link it yet; the link appears with the frame below.
    EXPECT_FALSE(discs[0]->Wheel());
    Step(0.02f);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(discs[i]->Wheel()) << i;
        EXPECT_EQ(discs[i]->Wheel()->Collider(), car.wheels[i]) << i;
        EXPECT_TRUE(EmissionOn(discs[i]));
    }
    EXPECT_EQ(middle->Wheel()->Collider(), car.wheels[0]);
    EXPECT_EQ(module->BrakeDiscCount(), 5u);
    EXPECT_EQ(module->GetNearestWheel({0.9f, 0.f, -2.f})->Collider(), car.wheels[3]);

    Object::Destroy(middle->GetSceneObject());
    // The destroyed disc leaves the module's count once the frame has run.
    Step(0.02f);
    EXPECT_EQ(module->BrakeDiscCount(), 4u);
}

TEST_F(VehicleBrakeDiscTest, ADiscWithoutModuleOrWheelsStaysUnlinkedAndDark) {
    auto* bare = Make("bare");
    bare->AddComponent<VehicleBrakeDiscHeatModule>();
    VehicleBrakeDisc* noWheels = MakeDisc(bare, Vector3::Zero());
    VehicleBrakeDisc* noModule = MakeDisc(Make("loose"), Vector3::Zero());
    // A marker colour: if a disc without a module wrote any emission colour, the blue would be
    // gone after the two frames.
    noModule->rendererComponent->Materials()[0]->SetColor("_EmissionColor", Color::Blue());
    Step(0.02f);
    Step(0.02f);
    EXPECT_FALSE(noWheels->Wheel());
    EXPECT_FALSE(noModule->Wheel());
    EXPECT_TRUE(EmissionOn(noModule));
    EXPECT_EQ(Emission(noModule), Color::Blue());
    EXPECT_EQ(noWheels->Heat(), 0.f);
}

TEST_F(VehicleBrakeDiscTest, BrakingAtSpeedHeatsByTheFormulaAndStandingStillOnlyCools) {
    VehicleTestSupport::MakeGround();
    auto car = VehicleTestSupport::MakeCar();
    auto* module = car.root->AddComponent<VehicleBrakeDiscHeatModule>();
    VehicleBrakeDisc* disc = MakeDisc(car.root, {-0.7f, 0.25f, 1.3f});
    // The two multipliers differ from each other and from 1, so swapping them or leaving one out
    // would break the expected values below.
    disc->heatSpeedMultiplier = 2.f;
    disc->coolingSpeedMultiplier = 0.5f;
    auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Step(0.02f);
    };
    run(1.f);
    car.controller->SetThrottleInput(1.f);
    run(3.f);
    // Three seconds of driving without the brake leave the disc at exactly zero: spin alone adds
    // no heat.
    EXPECT_EQ(disc->Heat(), 0.f);

    car.controller->SetThrottleInput(0.f);
    car.controller->SetBrakeInput(1.f);
    WheelCollider* wheel = car.wheels[0];
    int heated = 0;
    // Runs at least 10 frames, then until the car has almost stopped, with 400 frames (8 s) as the
    // limit so that a car that keeps rolling cannot hang the test.
    for (int frame = 0; frame < 400 && (frame < 10 || std::abs(car.controller->Speed()) > 0.02f); ++frame) {
        const float before = disc->Heat();
        Step(0.02f);
        // Revolutions per minute to radians per second, without the sign: 60 rpm gives about 6.28
        // rad/s in either direction.
        const float omega = std::abs(wheel->Rpm() * 2.f * Mathf::PI / 60.f);
        float expected = before;
        // Heat grows with torque times spin. With a torque of 1000 and 20 rad/s, one frame adds 2
        // * 0.3 * 0.02 * 200 = 2.4.
        if (wheel->BrakeTorque() > 0.f) expected += 2.f * 0.3f * 0.02f * (wheel->BrakeTorque() * omega * 0.01f);
        // Cooling also follows the spin but with a floor of 5 rad/s: at 20 rad/s a frame removes
        // 0.5 * 0.5 * 0.02 * 20 = 0.1. It applies in braking frames too, and the clamp comes after
        // both terms.
        expected -= 0.5f * 0.5f * 0.02f * std::max(omega, 5.f);
        expected = std::clamp(expected, 0.f, 500.f);
        // The allowance grows with the heat, because rounding errors in floats grow with the
        // value.
        ASSERT_NEAR(disc->Heat(), expected, 1e-3f + expected * 1e-5f) << "frame " << frame;
        heated += disc->Heat() > before;
        ExpectColor(Emission(disc), module->heatColorGradient.Evaluate(disc->Heat() / 500.f),
                    "frame " + std::to_string(frame));
    }
    EXPECT_GT(heated, 10);
    ASSERT_NEAR(car.controller->Speed(), 0.f, 0.05f);
    // Enough heat must be left for the rest phase: 0.2 s and 1 s at the floor cost 0.25 and 1.25,
    // so the disc stays above zero and the slope can be measured.
    ASSERT_GT(disc->Heat(), 2.f);

    // Held on the brake at rest: the wheel does not turn, so the disc cools at the 5 rad/s floor.
    run(0.2f);
    ASSERT_GT(wheel->BrakeTorque(), 0.f);
    const float resting = disc->Heat();
    run(1.f);
    EXPECT_NEAR(disc->Heat(), std::max(0.f, resting - 0.5f * 0.5f * 5.f), 0.05f);
    // Never below zero.
    disc->coolingSpeedMultiplier = 500.f;
    run(1.f);
    EXPECT_EQ(disc->Heat(), 0.f);
    ExpectColor(Emission(disc), Color(0.f, 0.f, 0.f, 1.f), "cold");
}

TEST_F(VehicleBrakeDiscTest, HeatStopsAtItsCeiling) {
    VehicleTestSupport::MakeGround();
    auto car = VehicleTestSupport::MakeCar();
    car.root->AddComponent<VehicleBrakeDiscHeatModule>();
    VehicleBrakeDisc* disc = MakeDisc(car.root, {0.8f, 0.25f, -1.3f});
    // A low ceiling and a large multiplier make the disc reach its limit within the 0.6 s of
    // braking.
    disc->maxHeat = 1.f;
    disc->heatSpeedMultiplier = 50.f;
    for (int i = 0; i < 200; ++i) Step(0.02f);
    car.controller->SetThrottleInput(1.f);
    for (int i = 0; i < 150; ++i) Step(0.02f);
    car.controller->SetThrottleInput(0.f);
    car.controller->SetBrakeInput(0.5f);
    float highest = 0.f;
    for (int i = 0; i < 30; ++i) {
        Step(0.02f);
        highest = std::max(highest, disc->Heat());
        EXPECT_LE(disc->Heat(), 1.f);
    }
    // Exact equality is meant: a clamped value is the ceiling itself, and it shows that the limit
    // was reached and not just approached.
    EXPECT_EQ(highest, 1.f);
}

} // namespace
