/*
 * Feeds the speedometer from a fake vehicle whose readings are plain fields, runs frames and reads
 * the texts and the arc back. The table covers ordinary and extreme readings on a display that was
 * given its vehicle directly; another test lets a global display take its vehicle from the shared
 * manager. The rest covers the arc's limits and the gearbox, which works through a real slider.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NorvixGames/VixGUI/Vehicle/VehicleGearbox.h"
#include "NorvixGames/VixGUI/Vehicle/VehicleHUDManager.h"
#include "NorvixGames/VixGUI/Vehicle/VehicleSpeedometerHUD.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/ui/UI.h"

using namespace Engine;
using namespace NorvixGames::VixGUI::Vehicle;
using NorvixGames::Vehicle::IVehicleHUDAdapter;
using NorvixGames::Vehicle::UI::VehicleGearbox;

namespace {

using TestSupport::PrintTo;

// A vehicle component that reports what the test sets.
class FakeVehicle : public Behaviour, public IVehicleHUDAdapter {
public:
    float speed = 0.f;
    int gear = 0, rev = 0;
    float SpeedKMH() const override { return speed; }
    int Gear() const override { return gear; }
    int EngineRevolution() const override { return rev; }
};

class VehicleSpeedometerHUDTest : public TestSupport::RuntimeTest {
protected:
    // The manager is static, so a vehicle left in it would carry over into the next test.
    void TearDown() override { VehicleHUDManager::SetVehicle(nullptr); }

    VehicleSpeedometerHUD* Speedometer(bool global) {
        auto* object = Make("Speedometer");
        // Kept inactive until texts, arc and limits are assigned, so the component does not start
        // with half of its fields set.
        object->SetActive(false);
        auto* hud = object->AddComponent<VehicleSpeedometerHUD>();
        hud->isGlobalHUD = global;
        hud->speedText = Make("Speed", object)->AddComponent<RichText>();
        hud->gearText = Make("Gear", object)->AddComponent<RichText>();
        hud->revProgress = Make("Arc", object)->AddComponent<CircleShape>();
        hud->revProgressFillMin = 0.1f;
        hud->revProgressFillMax = 0.9f;
        object->SetActive(true);
        return hud;
    }
    // Runs while the fixture is constructed, after its base class, so Make is usable and the car
    // exists before the test body.
    FakeVehicle* vehicle = Make("Car")->AddComponent<FakeVehicle>();
};

struct ReadingCase {
    const char* name;
    float speed;
    int gear, rev;
    const char* speedText;
    const char* gearText;
    float arc;
};

class SpeedometerTable : public VehicleSpeedometerHUDTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(SpeedometerTable, DrawsWholeSpeedGearAndTheArcBetweenItsFills) {
    const auto& c = GetParam();
    auto* hud = Speedometer(false);
    hud->SetVehicle(vehicle);
    // Readings are changed after the vehicle was handed over, so the display has to read them anew
    // in the frame.
    vehicle->speed = c.speed;
    vehicle->gear = c.gear;
    vehicle->rev = c.rev;
    Step();
    EXPECT_EQ(hud->speedText->GetText(), c.speedText);
    EXPECT_EQ(hud->gearText->GetText(), c.gearText);
    EXPECT_NEAR(hud->revProgress->FillAmount(), c.arc, 1e-5f);
}

// Arc values run from 0.1 to 0.9 over 10000 revolutions: 5000 gives 0.1 + 0.8 * 0.5 = 0.5 and 1000
// gives 0.18, while 20000 and -300 are held at the ends. Speed is rounded down, not towards zero,
// so 12.9 shows 12 and -0.5 shows -1. A speed that is not finite shows 0.
INSTANTIATE_TEST_SUITE_P(
    VixGUI, SpeedometerTable,
    ::testing::Values(ReadingCase{"HalfRevolutions", 12.9f, 3, 5000, "12", "3", 0.5f},
                      ReadingCase{"AboveMaximum", 180.f, 5, 20000, "180", "5", 0.9f},
                      ReadingCase{"NegativeRevolutions", 0.f, 0, -300, "0", "N", 0.1f},
                      ReadingCase{"Reverse", -0.5f, -1, 1000, "-1", "R", 0.18f},
                      ReadingCase{"SpeedNotANumber", NAN, 1, 0, "0", "1", 0.1f},
                      ReadingCase{"SpeedInfinite", INFINITY, 1, 0, "0", "1", 0.1f}),
    TestSupport::CaseName());

TEST_F(VehicleSpeedometerHUDTest, AGlobalHUDFollowsTheActiveVehicleAndShowsIdleOnceItIsGone) {
    auto* hud = Speedometer(true);
    vehicle->speed = 50.f;
    vehicle->gear = 2;
    VehicleHUDManager::SetVehicle(vehicle);
    Step();
    EXPECT_EQ(hud->speedText->GetText(), "50");
    Object::Destroy(vehicle->GetSceneObject());
    Step();
    // With a second frame, the idle look need not appear in the very frame of the destruction.
    Step();
    EXPECT_EQ(hud->GetVehicle(), nullptr);
    EXPECT_EQ(hud->speedText->GetText(), "0");
    EXPECT_EQ(hud->gearText->GetText(), "N");
    EXPECT_FLOAT_EQ(hud->revProgress->FillAmount(), 0.1f);
}

TEST_F(VehicleSpeedometerHUDTest, ValidationKeepsTheMinimumFillAtOrBelowTheMaximum) {
    auto* hud = Speedometer(false);
    hud->revProgressFillMin = 0.95f;
    hud->Validate();
    // The minimum gives way: 0.95 comes down to the maximum of 0.9.
    EXPECT_FLOAT_EQ(hud->revProgressFillMin, 0.9f);
}

TEST_F(VehicleSpeedometerHUDTest, TheGearboxReadsTheSliderAndSettingTheSameGearRaisesNothing) {
    auto* object = Make("Gearbox");
    object->SetActive(false);
    auto* slider = UI::CreateSlider("GearSlider", object);
    slider->SetMinValue(-1.f);
    slider->SetMaxValue(5.f);
    slider->SetWholeNumbers(true);
    auto* gearbox = object->AddComponent<VehicleGearbox>();
    gearbox->gearSlider = slider;
    object->SetActive(true);
    int changes = 0;
    gearbox->OnGearChanged.Add([&] { ++changes; });
    // No gear has been set yet, and the value reported lies outside the slider's range of -1 to 5.
    EXPECT_EQ(gearbox->Gear(), -99);
    gearbox->SetGear(3);
    EXPECT_EQ(gearbox->Gear(), 3);
    gearbox->SetGear(3);
    EXPECT_EQ(changes, 1);
    // Held to 5, which still differs from 3, so it counts as the second change.
    gearbox->SetGear(9);
    EXPECT_EQ(gearbox->Gear(), 5) << "held to the slider's range";
    EXPECT_EQ(changes, 2);
}

} // namespace
