/*
 * Checks the car's controller without a driver: its state after creation, the tuning it applies in
 * and out of drift mode, and its transport. Speeds are written straight to the body and the
 * results read back from the vehicle's tuning.
 */
#include <gtest/gtest.h>

#include "PlayerTestScene.h"

using namespace Engine;
using namespace Project;

namespace {

class PlayerVehicleControllerTest : public PlayerTestScene::PlayerSceneTest {
protected:
    float Slip(float kmh) {
        SetSpeedKmh(kmh);
        // Update is called by hand, so the slip follows from exactly the speed just set, with no
        // physics step to alter it.
        vehicle->Update();
        return vehicle->VehicleController->Tuning().maxDriveSlip;
    }
};

TEST_F(PlayerVehicleControllerTest, StartsHeldWithCamerasOffAndTheNormalSet) {
    EXPECT_EQ(vehicle->VehicleController->BrakeInput(), 1.f);
    EXPECT_FALSE(cameras->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(vehicle->DriftMode());
    EXPECT_EQ(vehicle->VehicleController->Tuning().maxSteerAngle, 35.f);
}

TEST_F(PlayerVehicleControllerTest, DriftSlipFollowsSpeed) {
    vehicle->SetDriftMode(true);
    EXPECT_NEAR(Slip(50.f), 7.5f, 1e-3f);
    EXPECT_NEAR(Slip(150.f), 4.f, 1e-3f);
    // Slip falls as forward speed rises, from 7.5 at 50 to 4 at 150, while reversing at 30 gives
    // more than either.
    EXPECT_NEAR(Slip(-30.f), 11.f, 1e-3f);
    vehicle->SetDriftMode(false);
    EXPECT_NEAR(Slip(50.f), 2.f, 1e-3f);
}

TEST_F(PlayerVehicleControllerTest, LeavingDriftRestoresTheTemplatesDriveBalance) {
    auto* other = Make("Other");
    other->AddComponent<Rigidbody>();
    // Set before the player controller is added, so 0.3 is the value it finds on creation and must
    // bring back after drift's 0.05.
    other->AddComponent<VehicleController>()->Tuning().driveBalance = 0.3f;
    auto* car2 = other->AddComponent<PlayerVehicleController>();
    car2->SetDriftMode(true);
    EXPECT_FLOAT_EQ(car2->VehicleController->Tuning().driveBalance, 0.05f);
    car2->SetDriftMode(false);
    EXPECT_FLOAT_EQ(car2->VehicleController->Tuning().driveBalance, 0.3f);
}

TEST_F(PlayerVehicleControllerTest, TransportStopsTheBody) {
    SetSpeedKmh(40.f);
    vehicle->Transport({5.f, 1.f, 5.f}, Quaternion::Identity());
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    EXPECT_EQ(car->GetTransform()->Position(), Vector3(5.f, 1.f, 5.f));
}

} // namespace
