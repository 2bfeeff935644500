/*
 * Follows the player into and out of the car through the drive manager. Getting on or off changes
 * the driver at once, while a move of about two seconds keeps IsInAction true, so tests check the
 * state right after the call and again after 2.1 s. SetDriver can be refused by speed, the game
 * flag or blocked exits; ForceSetDriver is used for the cases that must go through anyway. The
 * fixture's car and exit point supply the positions to compare with.
 */
#include <gtest/gtest.h>

#include "PlayerTestScene.h"
#include "engine/physics/BoxCollider.h"

using namespace Engine;
using namespace Project;

namespace {

// The walking body falls once it is active again (no ground here), so only the ground plane counts.
float FlatDistance(Vector3 a, Vector3 b) {
    a.y = b.y = 0.f;
    return Vector3::Distance(a, b);
}

class PlayerVehicleDriveManagerTest : public PlayerTestScene::PlayerSceneTest {
protected:
    PlayerVehicleDriveManager& Drive() { return player->VehicleDriveController; }
    // Gets the player on and waits until the seating move is over. A failed assertion only leaves
    // this helper; the calling test goes on.
    void Seat() {
        ASSERT_TRUE(vehicle->SetDriver(player));
        runtime->RunFor(2.1f);
    }
};

TEST_F(PlayerVehicleDriveManagerTest, GettingOnSeatsThePlayerAndBindsTheInputAtOnce) {
    int changes = 0;
    // The handler holds a reference to the local counter, so it is removed before the test
    // returns.
    auto token = Drive().OnVehicleChanged.Add([&] { ++changes; });
    ASSERT_TRUE(vehicle->SetDriver(player));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(player->Vehicle(), vehicle);
    EXPECT_TRUE(Drive().IsInAction());
    EXPECT_FALSE(character->ActiveSelf());
    EXPECT_EQ(character->GetTransform()->Parent(), seat->SitPoint.Get());
    EXPECT_EQ(input->vehicle.Get(), vehicle);
    EXPECT_TRUE(cameras->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Drive().CanGetOffVehicle()) << "refused during the seating move";

    runtime->RunFor(2.1f);
    EXPECT_FALSE(Drive().IsInAction());
    EXPECT_FALSE(playerCamera->ActiveSelf());
    auto* controller = player->GetCharacterController();
    // The offset puts the controller's centre, not its origin, on the sit point: a centre of (0,
    // 1, 0) gives a local position of (0, -1, 0).
    EXPECT_EQ(character->GetTransform()->LocalPosition(), controller->Center() * -1.f);
    EXPECT_TRUE(Drive().CanGetOffVehicle());
    Drive().OnVehicleChanged.Remove(token);
}

struct SpeedCase {
    float kmh;
    bool canGetOff;
};

TEST_F(PlayerVehicleDriveManagerTest, GettingOffNeedsTheCarAlmostStillEitherWay) {
    Seat();
    // The limit is 1 km/h in either direction and includes 1 itself.
    for (SpeedCase c : {SpeedCase{0.f, true}, {1.f, true}, {1.1f, false}, {-1.f, true}, {-1.1f, false}, {-30.f, false}}) {
        SetSpeedKmh(c.kmh);
        EXPECT_EQ(Drive().CanGetOffVehicle(), c.canGetOff) << c.kmh << " km/h";
    }
}

TEST_F(PlayerVehicleDriveManagerTest, GettingOffIsRefusedByTheGameFlagAndByBlockedExits) {
    Seat();
    game->CanPlayerGetOffVehicle = false;
    EXPECT_FALSE(vehicle->SetDriver(nullptr));
    EXPECT_EQ(player->Vehicle(), vehicle);
    game->CanPlayerGetOffVehicle = true;

    Make("Wall")->AddComponent<BoxCollider>()->GetTransform()->SetPosition(exitPoint->Position());
    // The step lets physics take in the new wall before the exit is tested.
    Step(0.02f);
    EXPECT_FALSE(Drive().CanGetOffVehicle());
}

TEST_F(PlayerVehicleDriveManagerTest, GettingOffJumpsToTheExitPointFacingItsWay) {
    Seat();
    ASSERT_TRUE(vehicle->SetDriver(nullptr));
    // These checks come before any time passes: driver, input, cameras and brake change with the
    // call, and only the walk to the exit is left.
    EXPECT_EQ(player->Vehicle(), nullptr);
    EXPECT_EQ(input->vehicle.Get(), nullptr);
    EXPECT_TRUE(Drive().IsInAction());
    EXPECT_TRUE(playerCamera->ActiveSelf());
    EXPECT_EQ(character->GetTransform()->Parent(), player->GetTransform());
    EXPECT_NEAR(character->GetTransform()->EulerAngles().y, 90.f, 1e-3f);
    EXPECT_FALSE(cameras->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(vehicle->VehicleController->BrakeInput(), 1.f);

    runtime->RunFor(2.1f);
    EXPECT_FALSE(Drive().IsInAction());
    EXPECT_TRUE(character->ActiveSelf());
    EXPECT_LT(FlatDistance(character->GetTransform()->Position(), exitPoint->Position()), 1e-3f);
}

TEST_F(PlayerVehicleDriveManagerTest, ForcedGetOffDuringTheSeatingMoveStopsIt) {
    ASSERT_TRUE(vehicle->SetDriver(player));
    // Half a second in, the seating move is still running when the forced exit begins.
    runtime->RunFor(0.5f);
    vehicle->ForceSetDriver(nullptr);
    runtime->RunFor(2.1f);
    // The seating move's end would hide the camera and clear the action flag early.
    EXPECT_TRUE(playerCamera->ActiveSelf());
    EXPECT_TRUE(character->ActiveSelf());
    EXPECT_FALSE(Drive().IsInAction());
    EXPECT_LT(FlatDistance(character->GetTransform()->Position(), exitPoint->Position()), 1e-3f);
}

SceneObject* Wall(Vector3 position, Vector3 size = Vector3::One()) {
    auto* wall = SceneObject::Create("Wall")->AddComponent<BoxCollider>();
    wall->GetTransform()->SetPosition(position);
    // Scales the 1 m default box, so `size` is the wall's size in metres.
    wall->GetTransform()->SetLocalScale(size);
    return wall->GetSceneObject();
}

TEST_F(PlayerVehicleDriveManagerTest, ForcedGetOffWithoutAFreeExitTakesTheFirstFreePlaceElseTheRoof) {
    // A 2 x 1.5 x 4 m body; the exit point's wall also blocks the driver's side.
    car->AddComponent<BoxCollider>()->SetSize({2.f, 1.5f, 4.f});
    struct Case {
        const char* blocked;
        Vector3 wall;
        Vector3 direction; // where the player lands, from the car's centre
    };
    const Case cases[] = {
        {"driver's side", {-2.f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
        {"both sides", {2.25f, 0.f, 0.f}, {0.f, 0.f, -1.f}},
        {"sides and rear", {0.f, 0.f, -3.25f}, {0.f, 0.f, 1.f}},
        {"all round", {0.f, 0.f, 3.25f}, {0.f, 1.f, 0.f}},
    };
    // Walls stay in place from case to case, so each row adds one to those before it. The places
    // left free run out in turn: far side, rear, front and then the roof.
    for (const Case& c : cases) {
        Wall(c.wall);
        Seat();
        EXPECT_FALSE(vehicle->SetDriver(nullptr)) << "a player-asked get-off needs a free exit point: " << c.blocked;
        vehicle->ForceSetDriver(nullptr);
        runtime->RunFor(2.1f);
        Vector3 landed = character->GetTransform()->Position();
        const Vector3 reach{1.f, 0.75f, 2.f}; // the body's half size
        // Multiplying the direction by itself removes its sign, which picks the half size along
        // that axis. For the rear, (0, 0, -1) gives 2, so landing at z = -3 scores 3 and passes.
        EXPECT_GT(Vector3::Dot(landed, c.direction), Vector3::Dot(reach, Vector3::Scale(c.direction, c.direction)))
            << c.blocked << " landed at " << landed.x << ", " << landed.y << ", " << landed.z;
        EXPECT_TRUE(character->ActiveSelf());
        EXPECT_FALSE(Drive().IsInAction());
    }
}

TEST_F(PlayerVehicleDriveManagerTest, GettingOffStandsThePlayerOnTheGroundBelowTheExitPoint) {
    // The car stands on a slope: the ground below its exit point lies 1.5 m lower.
    Wall({-2.f, -2.f, 0.f}, {3.f, 1.f, 3.f});
    Seat();
    ASSERT_TRUE(vehicle->SetDriver(nullptr));
    runtime->RunFor(2.1f);
    auto* controller = player->GetCharacterController();
    // The feet are half the controller's height below its centre: with a centre at 1 and a height
    // of 2 they meet the object's origin.
    const float feet = character->GetTransform()->Position().y + controller->Center().y - 0.5f * controller->Height();
    EXPECT_NEAR(feet, -1.5f, 0.05f);
    EXPECT_LT(FlatDistance(character->GetTransform()->Position(), exitPoint->Position()), 1e-3f);
}

TEST_F(PlayerVehicleDriveManagerTest, DestroyingTheVehicleWithThePlayerSeatedKeepsTheWalkingBody) {
    Seat();
    // A Ref turns empty when its object is destroyed, so the assertions below can tell whether the
    // body survived. It hides the fixture's Rigidbody of the same name.
    Ref<SceneObject> body = character;
    // The walking body hangs under the car's seat at this point and would be destroyed with it
    // unless it is moved back to the player first.
    Object::Destroy(car);
    Step();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetTransform()->Parent(), player->GetTransform());
    EXPECT_EQ(player->Vehicle(), nullptr);
    // The get-off move has to finish even though the car and its exit point are gone.
    runtime->RunFor(2.1f);
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_FALSE(Drive().IsInAction());
    EXPECT_EQ(player->Character(), body.Get());
}

} // namespace
