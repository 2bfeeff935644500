/*
 * Measures how the bounce mode moves the four wheels of a test car over time. Each test switches
 * the mode, advances fixed 0.02 s frames and reads the common lift of the wheels against the rest
 * positions saved in SetUp. Those positions are taken before the first frame, so later readings
 * are relative to an unmoved car.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Vehicles/VehicleParts/VehicleBounceModeModule.h"
#include "engine/vehicles/VehicleTestSupport.h"

using namespace Engine;
using NorvixGames::Vehicle::VehicleBounceModeModule;

namespace {

class VehicleBounceModeModuleTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        car = VehicleTestSupport::MakeCar();
        // Kinematic, so gravity and suspension forces do not move the body while the wheels are
        // being measured.
        car.body->SetIsKinematic(true);
        module = car.root->AddComponent<VehicleBounceModeModule>();
        for (int i = 0; i < 4; ++i) rest[i] = car.wheels[i]->GetTransform()->LocalPosition();
    }
    void RunFor(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a quotient such as 17.9999 for 0.36 s
        // still gives 18 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Step(0.02f);
    }
    // Lift of every wheel above its rest position, which must be the same for all.
    float Lift() const {
        const float lift = car.wheels[0]->GetTransform()->LocalPosition().y - rest[0].y;
        for (int i = 0; i < 4; ++i) {
            const Vector3 p = car.wheels[i]->GetTransform()->LocalPosition();
            EXPECT_NEAR(p.y - rest[i].y, lift, 1e-6f);
            EXPECT_EQ(p.x, rest[i].x);
            EXPECT_EQ(p.z, rest[i].z);
        }
        return lift;
    }

    VehicleTestSupport::Car car;
    VehicleBounceModeModule* module = nullptr;
    Vector3 rest[4];
};

TEST_F(VehicleBounceModeModuleTest, TakesTheWheelsInTheControllersOrder) {
    ASSERT_EQ(module->Wheels().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(module->Wheels()[i].Get(), car.wheels[i]->GetSceneObject());
}

TEST_F(VehicleBounceModeModuleTest, PumpsTheWheelsAndEasesThemBackToRest) {
    module->EnableMode();
    // Enabling twice must not start a second loop; two loops would upset the timing checked below.
    module->EnableMode();
    EXPECT_TRUE(module->IsBouncing());
    // 0.05 m at 0.075 m/s: a stroke of 2/3 s, up then down, on one loop.
    RunFor(0.36f);
    EXPECT_NEAR(Lift(), 0.025f, 0.004f);
    // 0.68 s in total, just past the 0.667 s stroke, so the wheels are at the top. Another 0.66 s
    // makes 1.34 s, where the full loop of 1.333 s ends at rest.
    RunFor(0.32f);
    EXPECT_NEAR(Lift(), 0.05f, 0.001f);
    RunFor(0.66f);
    EXPECT_NEAR(Lift(), 0.f, 0.001f);
    RunFor(0.5f);
    const float up = Lift();
    EXPECT_GT(up, 0.03f);

    module->DisableMode();
    EXPECT_FALSE(module->IsBouncing());
    RunFor(0.2f);
    EXPECT_LT(Lift(), up);
    EXPECT_GT(Lift(), 0.f);
    RunFor(1.f);
    EXPECT_NEAR(Lift(), 0.f, 1e-6f);
    // A further second shows that no leftover loop lifts the wheels again.
    RunFor(1.f);
    EXPECT_NEAR(Lift(), 0.f, 1e-6f);
}

TEST_F(VehicleBounceModeModuleTest, ToggleDuringTheReturnBouncesFromWhereTheWheelsAre) {
    module->Toggle();
    RunFor(0.68f);
    module->Toggle();
    EXPECT_FALSE(module->IsBouncing());
    RunFor(0.2f);
    const float returning = Lift();
    // The wheels must be clearly between both ends here, or a restart from rest or from the top
    // would pass unnoticed.
    ASSERT_GT(returning, 0.01f);
    ASSERT_LT(returning, 0.049f);
    module->Toggle();
    EXPECT_TRUE(module->IsBouncing());
    Step(0.02f);
    EXPECT_NEAR(Lift(), returning, 0.002f);
    // The new loop runs between where it started and the full lift.
    const float stroke = (0.05f - returning) / 0.075f;
    RunFor(stroke);
    EXPECT_NEAR(Lift(), 0.05f, 0.001f);
    RunFor(stroke);
    EXPECT_NEAR(Lift(), returning, 0.001f);
}

} // namespace
