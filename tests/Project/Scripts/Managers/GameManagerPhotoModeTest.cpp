/*
 * Drives GameManager::SetPhotoMode and watches the viewport, the photo mode and the photo camera's
 * pose. On entering, the current viewport is put away and the camera starts at the drone, or at
 * the game camera when the drone is inactive. On leaving, the viewport returns and a target
 * transform, if one is passed, sets the camera's position. Without a photo mode the call must
 * leave the screens alone.
 */
#include <gtest/gtest.h>

#include "NorvixGames/PhotoMode/PhotoModeRig.h"
#include "NorvixGames/VixGUI/Viewport.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/DroneController.h"
#include "engine/core/Log.h"

using namespace Engine;
using NorvixGames::VixGUI::Viewport;
using NorvixGames::VixGUI::ViewportManager;

namespace {

class GameManagerPhotoModeTest : public TestSupport::PhotoModeRig {
protected:
    Project::GameManager* game = nullptr;
    Project::DroneController* drone = nullptr;

    void SetUp() override {
        BuildPhotoMode();
        auto* object = Make("Game");
        // Stays inactive until droneController and photoMode are set, so that the component is not
        // activated with empty references.
        object->SetActive(false);
        game = object->AddComponent<Project::GameManager>();
        drone = Make("Drone")->AddComponent<Project::DroneController>();
        drone->GetTransform()->SetPositionAndRotation({4.f, 3.f, -2.f}, Quaternion::Euler({0.f, 90.f, 0.f}));
        game->droneController = drone;
        game->photoMode = photo;
        object->SetActive(true);
    }
    // The current viewport is static state and would otherwise carry over into the next test.
    void TearDown() override { ViewportManager::ClearViewport(); }
};

TEST_F(GameManagerPhotoModeTest, EnteringHidesTheScreensAtTheDronesPoseAndLeavingBringsThemBack) {
    auto play = std::make_shared<Viewport>(0);
    ViewportManager::ChangeViewport(play, false);

    game->SetPhotoMode(true, nullptr);
    EXPECT_EQ(ViewportManager::CurrentViewport(), nullptr);
    EXPECT_TRUE(photo->PhotoModeOn());
    EXPECT_EQ(photoCamera->GetTransform()->Position(), drone->GetTransform()->Position());
    // Compared by angle with a tolerance, since copied rotations may differ by rounding. The
    // position above must match exactly.
    EXPECT_TRUE(Quaternion::Angle(photoCamera->GetTransform()->Rotation(), drone->GetTransform()->Rotation()) < 0.01f);

    auto* target = Make("Main Camera Pose")->GetTransform();
    target->SetPosition({-1.f, 2.f, 7.f});
    game->SetPhotoMode(false, target);
    EXPECT_EQ(ViewportManager::CurrentViewport(), play);
    EXPECT_FALSE(photo->PhotoModeOn());
    EXPECT_EQ(photoCamera->GetTransform()->Position(), Vector3(-1.f, 2.f, 7.f));
}

TEST_F(GameManagerPhotoModeTest, WithTheDroneParkedThePhotoStartsWhereTheLiveCameraLooks) {
    gameCamera->GetTransform()->SetPositionAndRotation({10.f, 1.7f, -30.f}, Quaternion::Euler({5.f, -40.f, 0.f}));
    // Runs a frame with the game camera in its new place before photo mode reads the view.
    Step();
    drone->SetIsActive(false);
    game->SetPhotoMode(true, nullptr);
    EXPECT_LT(Vector3::Distance(photoCamera->GetTransform()->Position(), {10.f, 1.7f, -30.f}), 1e-3f);
    // The yaw of -40 degrees is read back as 320, because it is reported between 0 and 360.
    EXPECT_NEAR(photoCamera->GetTransform()->EulerAngles().y, 320.f, 1e-2f);
    // Leaving puts nothing back where the drone was parked.
    game->SetPhotoMode(false, nullptr);
    EXPECT_FALSE(drone->IsActive());
    EXPECT_FALSE(photo->PhotoModeOn());
}

TEST_F(GameManagerPhotoModeTest, WithoutAPhotoModeNothingChanges) {
    auto play = std::make_shared<Viewport>(0);
    ViewportManager::ChangeViewport(play, false);
    game->photoMode = nullptr;
    Log::Capture log;
    // The missing photo mode has to be noticed before the viewport is cleared, or the player would
    // be left without a screen.
    game->SetPhotoMode(true, nullptr);
    EXPECT_EQ(ViewportManager::CurrentViewport(), play);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "photo mode"));
}

} // namespace
