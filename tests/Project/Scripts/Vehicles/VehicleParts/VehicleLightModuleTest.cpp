/*
 * Exercises a vehicle's light module: the switches a caller flips, the shared flashing of
 * indicators and hazard lights, and the brake and reverse lights that follow a driven car.
 * MakeModule fills the module's lamp groups while Awake is held back, so a test receives a module
 * that woke with its lamps in place. A test then flips switches or feeds the car's controller,
 * steps the runtime, and hands lamps to ExpectLit, which compares the lamp's reported state with
 * its light object and its glass material.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "engine/render/Material.h"
#include "engine/vehicles/VehicleTestSupport.h"

using namespace Engine;
using NorvixGames::Vehicle::VehicleLightModule;

namespace {

class VehicleLightModuleTest : public TestSupport::RuntimeTest {
protected:
    // A lamp with a light on its own object and, when asked, a glass in material slot 1.
    VehicleLightModule::LightControl Lamp(SceneObject* parent, bool glass = true) {
        VehicleLightModule::LightControl lamp;
        lamp.light = Make("light", parent)->AddComponent<Light>();
        if (glass) {
            lamp.renderer = Make("glass", parent)->AddComponent<MeshRenderer>();
            // The renderer gets two separate materials and the lamp points at index 1. ExpectLit
            // reads that same slot directly, so the two places must change together.
            lamp.renderer->SetSharedMaterials({runtime->CreateAsset<Material>(), runtime->CreateAsset<Material>()});
            lamp.material = 1;
            lamp.enabledColor = Color(3.f, 1.5f, 0.f, 1.f);
        }
        return lamp;
    }
    // The lamp's light is on and its glass glows, or both are off.
    static void ExpectLit(VehicleLightModule::LightControl& lamp, bool lit, const std::string& where) {
        EXPECT_EQ(lamp.State(), lit) << where;
        EXPECT_EQ(lamp.light->GetSceneObject()->ActiveSelf(), lit) << where;
        if (!lamp.renderer) return;
        Material* glass = lamp.renderer->Materials()[1].Get();
        // The keyword is expected in both states: a dark lamp keeps emission enabled and only its
        // colour changes to disabledColor.
        EXPECT_TRUE(glass->IsKeywordEnabled("_EMISSION")) << where;
        EXPECT_EQ(glass->GetColor("_EmissionColor"), lit ? lamp.enabledColor : lamp.disabledColor) << where;
    }

    VehicleLightModule* MakeModule(SceneObject* root) {
        // Awake has to wait until the groups below are filled. The first test checks the lamps
        // straight after this method, with no Step in between, so their starting state must
        // already be set when the module wakes.
        runtime->SuspendAwakeForTest();
        auto* module = root->AddComponent<VehicleLightModule>();
        for (auto* group : {&module->blinkerLeft, &module->blinkerRight, &module->headLight, &module->tailLight,
                            &module->brakeLight, &module->reverseLight, &module->ambianceLight})
            group->push_back(Lamp(root));
        // A second tail lamp without glass covers a lamp that has no renderer; it must still
        // switch its light.
        module->tailLight.push_back(Lamp(root, false));
        runtime->ResumeAwakeForTest();
        return module;
    }
};

TEST_F(VehicleLightModuleTest, StartsDarkWithTheAmbianceLightOn) {
    auto* module = MakeModule(Make("car"));
    ExpectLit(module->headLight[0], false, "head");
    ExpectLit(module->tailLight[0], false, "tail");
    ExpectLit(module->brakeLight[0], false, "brake");
    ExpectLit(module->reverseLight[0], false, "reverse");
    ExpectLit(module->ambianceLight[0], true, "ambiance");
    EXPECT_TRUE(module->AmbianceLightState());

    // The head light switch carries the tail lights with it, so both states are checked after this
    // one call.
    module->SetHeadLight(true);
    EXPECT_TRUE(module->HeadLightState());
    EXPECT_TRUE(module->TailLightState());
    ExpectLit(module->headLight[0], true, "head on");
    ExpectLit(module->tailLight[0], true, "tail on");
    ExpectLit(module->tailLight[1], true, "tail without glass");
    module->SetAmbianceLight(false);
    ExpectLit(module->ambianceLight[0], false, "ambiance off");
}

TEST_F(VehicleLightModuleTest, IndicatorsAndHazardFlashOnOneClock) {
    auto* module = MakeModule(Make("car"));
    enum Action { None, LeftOn, LeftOff, RightOn, RightOff, HazardOn, HazardOff };
    struct Frame {
        Action action;
        bool left, right;
    };
    // Frames of 0.125 s: the clock runs at 2 per second, lit while (clock mod 2) < 1.
    const Frame frames[] = {
        {LeftOn, true, false},   {None, true, false},     {HazardOn, true, true},  {None, true, true},
        {None, true, true},      {None, false, false},    {None, false, false},    {None, false, false},
        {None, false, false},    {None, true, true},      {HazardOff, true, false}, {RightOn, false, true},
        {None, false, true},     {None, false, true},     {None, false, false},    {LeftOff, false, false},
        {None, false, false},    {None, false, false},    {None, false, true},     {RightOff, false, false},
        {None, false, false},
    };
    int n = 0;
    // Each frame adds 0.25 to the clock before the lamps are set, and switching a flasher on
    // restarts it. HazardOn in frame 3 gives 0.25, frames 4 and 5 give 0.5 and 0.75, and frame 6
    // reaches 1.0 and goes dark until 2.0 in frame 10. RightOn restarts it in frame 12, so frame
    // 14 is still lit at 0.75. LeftOff in frame 16 must not restart it, or the right lamp would
    // light at once instead of in frame 19.
    for (const Frame& f : frames) {
        switch (f.action) {
            case LeftOn: module->SetBlinkerLeft(true); break;
            case LeftOff: module->SetBlinkerLeft(false); break;
            case RightOn: module->SetBlinkerRight(true); break;
            case RightOff: module->SetBlinkerRight(false); break;
            case HazardOn: module->SetHazardLight(true); break;
            case HazardOff: module->SetHazardLight(false); break;
            case None: break;
        }
        Step(0.125f);
        ++n;
        ExpectLit(module->blinkerLeft[0], f.left, "frame " + std::to_string(n) + " left");
        ExpectLit(module->blinkerRight[0], f.right, "frame " + std::to_string(n) + " right");
    }
    EXPECT_FALSE(module->BlinkerLeftState());
    EXPECT_FALSE(module->HazardLightState());
}

TEST_F(VehicleLightModuleTest, IndicatorSwitchesAreExclusiveAndHazardLeavesThem) {
    auto* module = MakeModule(Make("car"));
    module->SetBlinkerLeft(true);
    // Hazard is laid over the indicator without clearing it, so the left switch survives both
    // hazard on and hazard off.
    module->SetHazardLight(true);
    EXPECT_TRUE(module->BlinkerLeftState());
    module->SetHazardLight(false);
    EXPECT_TRUE(module->BlinkerLeftState());
    module->SetBlinkerRight(true);
    EXPECT_FALSE(module->BlinkerLeftState());
    EXPECT_TRUE(module->BlinkerRightState());
    // Switching off the side that is already off must not cancel the other side.
    module->SetBlinkerLeft(false);
    EXPECT_TRUE(module->BlinkerRightState());
}

TEST_F(VehicleLightModuleTest, BrakeAndReverseLightsFollowARealCar) {
    VehicleTestSupport::MakeGround();
    auto car = VehicleTestSupport::MakeCar();
    auto* module = MakeModule(car.root);
    auto run = [&](float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a quotient just under 50 for one second
        // doesn't lose a frame to truncation.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Step(0.02f);
    };
    run(1.f);
    ExpectLit(module->brakeLight[0], false, "parked");

    car.controller->SetBrakeInput(0.4f);
    Step(0.02f);
    ExpectLit(module->brakeLight[0], true, "braking");
    car.controller->SetBrakeInput(0.f);
    // The module takes the brake light from the controller's input on each frame, so a value set
    // by hand lasts only until the next Step.
    module->SetBrakeLight(true);
    Step(0.02f);
    ExpectLit(module->brakeLight[0], false, "released, whatever a caller set");

    car.controller->SetThrottleInput(-1.f);
    ASSERT_TRUE(runtime->RunUntil([&] { return car.audio->Gear() < 0; }, 5.f, 0.02f));
    // One more frame after the gear changes gives the module a chance to see the new gear before
    // its lamp is checked.
    Step(0.02f);
    ExpectLit(module->reverseLight[0], true, "reversing");
    EXPECT_TRUE(module->ReverseLightState());

    // The throttle is released as well as the brake pressed, so the car comes to rest in gear 0.
    // The brake stays held, which is why the brake lamp is still lit at the end.
    car.controller->SetThrottleInput(0.f);
    car.controller->SetBrakeInput(1.f);
    ASSERT_TRUE(runtime->RunUntil([&] { return car.audio->Gear() == 0; }, 5.f, 0.02f));
    Step(0.02f);
    ExpectLit(module->reverseLight[0], false, "stopped");
    ExpectLit(module->brakeLight[0], true, "held on the brake");
}

} // namespace
