/*
 * Flies the drone with touch axes and checks its smoothing, its leash, its collisions and the way
 * the game manager switches it. Distances are measured from the spot where the walking body stood
 * during setup. Axis values stay set until a test changes them, so a test sets an axis once and
 * then runs frames.
 */
#include <gtest/gtest.h>

#include "PlayerTestScene.h"
#include "Project/Scripts/Player/DroneController.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/physics/BoxCollider.h"

using namespace Engine;
using namespace Project;

namespace {

// A drone beside the player's walking body, far from the car.
class DroneControllerTest : public PlayerTestScene::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        auto* object = Make("Drone");
        object->AddComponent<CharacterController>();
        drone = object->AddComponent<DroneController>();
        game->droneController = drone;
        Step(0.02f); // the game manager switches the drone off at start
        // Switched on again by hand, since the tests need a drone that reacts to input.
        drone->SetIsActive(true);
        anchor = character->GetTransform()->Position();
    }
    void Place(Vector3 offset) {
        drone->GetTransform()->SetPosition(anchor + offset);
        Step(0.02f);
    }
    float Distance() const { return Vector3::Distance(drone->GetTransform()->Position(), anchor); }

    DroneController* drone = nullptr;
    Vector3 anchor;
};

TEST_F(DroneControllerTest, InputsAreSmoothedTowardsTheAxes) {
    TouchInput::SetAxis("DroneMoveVertical", 1.f);
    // Each step closes a sixth of the remaining gap: 0.167, 0.306, 0.421 and so on up to 0.665.
    Frames(6);
    // Six steps of 1/6 each: 1 - (5/6)^6.
    EXPECT_NEAR(drone->MoveInput().y, 0.665f, 0.005f);
}

TEST_F(DroneControllerTest, LeashRefusesMovesAwayButAllowsMovesBack) {
    // At 15.5 m the drone is already past its leash, and forward (+Z) leads further away. The
    // position must then stay exactly equal, not just close.
    Place({0.f, 0.f, 15.5f});
    Vector3 start = drone->GetTransform()->Position();
    TouchInput::SetAxis("DroneMoveVertical", 1.f);
    Frames(10);
    EXPECT_EQ(drone->GetTransform()->Position(), start);

    TouchInput::SetAxis("DroneMoveVertical", -1.f);
    // The run is longer than the first because the smoothed input has to swing from one direction
    // to the other before the drone can return.
    Frames(30);
    EXPECT_LT(Distance(), 15.5f);
}

TEST_F(DroneControllerTest, WallsStopTheDrone) {
    Place({0.f, 0.f, 2.f});
    auto* wall = Make("Wall")->AddComponent<BoxCollider>();
    // The 1 m box has its near face 4.5 m from the anchor. The upper bound leaves 0.1 m of play
    // there, and the lower one proves that the drone really flew up from 2 m.
    wall->GetTransform()->SetPosition(anchor + Vector3(0.f, 0.f, 5.f));
    TouchInput::SetAxis("DroneMoveVertical", 1.f);
    runtime->RunFor(3.f);
    float z = drone->GetTransform()->Position().z - anchor.z;
    EXPECT_LT(z, 4.6f);
    EXPECT_GT(z, 3.5f);
}

TEST_F(DroneControllerTest, TheGameSwitchesTheDroneOffAtStartAndOnAtTheLiveCameraPose) {
    auto* view = Make("Main Camera");
    view->GetTransform()->SetPositionAndRotation({1.f, 2.f, 3.f}, Quaternion::Euler({10.f, 20.f, 0.f}));
    view->AddComponent<Camera>();
    view->AddComponent<CameraBrain>();
    Step(0.02f);
    // Setup left the drone on, so it goes off first; the second call is then a real switch-on that
    // has to take over the camera's pose.
    game->SetDroneMode(false);
    EXPECT_FALSE(drone->IsActive());
    game->SetDroneMode(true);
    EXPECT_TRUE(drone->IsActive());
    EXPECT_EQ(drone->GetTransform()->Position(), Vector3(1.f, 2.f, 3.f));
    EXPECT_NEAR(drone->GetTransform()->EulerAngles().y, 20.f, 1e-3f);
}

TEST_F(DroneControllerTest, IsActiveSwitchesTheObject) {
    drone->SetIsActive(false);
    EXPECT_FALSE(drone->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(drone->IsActive());
    drone->SetIsActive(true);
    EXPECT_TRUE(drone->IsActive());
}

} // namespace
