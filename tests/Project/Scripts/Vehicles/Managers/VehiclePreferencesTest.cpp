/*
 * Checks that the damage, driver hands and steering settings start with defaults, are stored as
 * JSON under fixed keys and are read back on the next launch. The holders keep their values in
 * static state, so a launch is imitated by replacing the runtime and calling each Init again.
 * Setters change only the running state; Save is what makes a value outlast a restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "Project/Scripts/Vehicles/Managers/VehicleDamageManager.h"
#include "Project/Scripts/Vehicles/Managers/VehicleDriverHandsManager.h"
#include "Project/Scripts/Vehicles/Managers/VehicleSteeringManager.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/LoadHooks.h"

using NorvixGames::QuickDatabase::QuickDB;
using namespace Project::Vehicles;

namespace {

class VehiclePreferencesTest : public TestSupport::RuntimeTest {
protected:
    // A new launch on the same data, as far as these holders see it.
    void Restart() {
        // The old runtime is destroyed before the new one is built; assigning directly would
        // construct the second while the first still exists.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        VehicleDamageManager::Init();
        VehicleDriverHandsManager::Init();
        VehicleSteeringManager::Init();
    }
};

TEST_F(VehiclePreferencesTest, FreshInstallHasTheDefaults) {
    Restart();
    EXPECT_TRUE(VehicleDamageManager::Damages());
    EXPECT_TRUE(VehicleDriverHandsManager::DriverHands());
    EXPECT_EQ(VehicleSteeringManager::Sensitivity(), 1.f);
    EXPECT_EQ(VehicleSteeringManager::UISteeringWheelAngle(), 1080.f);
    EXPECT_EQ(VehicleSteeringManager::CarSteeringWheelAngle(), 1080.f);
    // Reading the defaults must not write them, so the key stays absent until something is saved.
    EXPECT_FALSE(QuickDB::Has("vehicle_damages"));
}

TEST_F(VehiclePreferencesTest, SavedValuesComeBackUnderTheirKeys) {
    VehicleDamageManager::SetDamages(false);
    VehicleDamageManager::Save();
    VehicleDriverHandsManager::SetDriverHands(false);
    VehicleDriverHandsManager::Save();
    VehicleSteeringManager::SetSensitivity(0.25f);
    // A negative angle goes in unchanged and must come back unchanged, which shows that neither
    // the setter nor the load clamps it.
    VehicleSteeringManager::SetUISteeringWheelAngle(-90.f);
    VehicleSteeringManager::SetCarSteeringWheelAngle(540.f);
    VehicleSteeringManager::Save();

    // The exact text pins key and field names: a renamed field would still survive a round trip
    // within one build, yet no longer match data saved earlier.
    EXPECT_EQ(QuickDB::GetDataString("vehicle_damages"), R"({"Damages":false})");
    EXPECT_EQ(QuickDB::GetDataString("driver_hands"), R"({"DriverHands":false})");
    EXPECT_EQ(QuickDB::GetDataString("steering_sensitivity"),
              R"({"Sensitivity":0.25,"UISteeringWheelAngle":-90,"CarSteeringWheelAngle":540})");

    Restart();
    EXPECT_FALSE(VehicleDamageManager::Damages());
    EXPECT_FALSE(VehicleDriverHandsManager::DriverHands());
    EXPECT_EQ(VehicleSteeringManager::Sensitivity(), 0.25f);
    EXPECT_EQ(VehicleSteeringManager::UISteeringWheelAngle(), -90.f);
    EXPECT_EQ(VehicleSteeringManager::CarSteeringWheelAngle(), 540.f);
}

// Separates two fallbacks: damages return to the last saved value, false, while the sensitivity,
// which was never saved, returns to its default of 1.
TEST_F(VehiclePreferencesTest, UnsavedChangeLastsOnlyUntilTheRunEnds) {
    VehicleDamageManager::SetDamages(false);
    VehicleDamageManager::Save();
    Restart();
    VehicleDamageManager::SetDamages(true);
    VehicleSteeringManager::SetSensitivity(3.f);
    EXPECT_TRUE(VehicleDamageManager::Damages());
    Restart();
    EXPECT_FALSE(VehicleDamageManager::Damages());
    EXPECT_EQ(VehicleSteeringManager::Sensitivity(), 1.f);
}

// The other tests call Init by hand, so this one checks that the engine would do it too. Requiring
// exactly one match catches a missing registration as well as a doubled one.
TEST(VehiclePreferencesHooks, EachHolderLoadsAfterTheFirstScene) {
    for (const char* name : {"&VehicleDamageManager::Init", "&VehicleDriverHandsManager::Init",
                             "&VehicleSteeringManager::Init"}) {
        int found = 0;
        for (const auto& hook : Engine::LoadHooks::All())
            if (hook.name == name && hook.phase == Engine::LoadPhase::AfterSceneLoad) ++found;
        EXPECT_EQ(found, 1) << name;
    }
}

} // namespace
