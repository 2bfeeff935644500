/*
 * Builds the scene shared by the player tests and keeps pointers to its parts. Fixtures derive
 * from it and call its SetUp before adding their own objects. Parts are created before the
 * components that look for them: the walking body before the player controller, and the seat, exit
 * and cameras before the vehicle controller. The pointers own nothing, so those into the car are
 * dead once a test destroys it.
 */
#pragma once
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Player/PlayerVehicleInput.h"
#include "Project/Scripts/Vehicles/DriveSystem/VehicleExitPoint.h"
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDriverSeat.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"

namespace PlayerTestScene {

// A game manager, an on-foot player far from the origin and a weightless car at the origin with
// one exit point, a seat and an interior and an exterior camera.
class PlayerSceneTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        using namespace Engine;
        game = Make("Game")->AddComponent<Project::GameManager>();

        auto* root = Make("Player");
        root->GetTransform()->SetPosition({20.f, 0.f, 20.f});
        // The player controller looks for this body in the hierarchy when it is created, so the
        // body and its two controllers must exist before it is added to the root.
        character = Make("Character", root);
        character->AddComponent<CharacterController>();
        character->AddComponent<FirstPersonController>();
        playerCamera = Make("PlayerCamera", root);
        input = root->AddComponent<Project::PlayerVehicleInput>();
        player = root->AddComponent<Project::PlayerController>();
        player->PlayerCamera = playerCamera;
        game->playerController = player;

        car = Make("Car");
        body = car->AddComponent<Rigidbody>();
        // The scene has no ground; with gravity the car would drop away from the origin that the
        // tests count on.
        body->SetUseGravity(false);
        car->AddComponent<VehicleController>();
        exitPoint = Make("Exit", car)->GetTransform();
        exitPoint->SetLocalPosition({-2.f, 0.f, 0.f});
        // A yaw of 90 degrees turns the exit's forward to +X. From 2 m on the -X side, that looks
        // back at the car.
        exitPoint->SetLocalEulerAngles({0.f, 90.f, 0.f});
        auto* exits = car->AddComponent<NorvixGames::Vehicle::DriveSystem::VehicleExitPoint>();
        exits->exitPoints = {exitPoint};
        auto* seatObject = Make("Seat", car);
        seat = seatObject->AddComponent<NorvixGames::Vehicle::VehicleDriverSeat>();
        seat->SitPoint = Make("SitPoint", seatObject)->GetTransform();
        auto* camerasObject = Make("Cameras", car);
        interior = Make("Interior", camerasObject);
        exterior = Make("Exterior", camerasObject);
        cameras = camerasObject->AddComponent<Project::VehicleCameraManager>();
        cameras->interiorCamera = interior;
        // The order matters: tests select the exterior camera as 0 and the interior one as 1.
        cameras->cameras = {exterior, interior};
        vehicle = car->AddComponent<Project::PlayerVehicleController>();
        vehicle->Rigidbody = body;
    }

    // Drives along world +Z, which is the car's forward while it is unturned. 36 km/h gives 10
    // m/s, and negative values reverse.
    void SetSpeedKmh(float kmh) { body->SetVelocity({0.f, 0.f, kmh / 3.6f}); }

    Project::GameManager* game = nullptr;
    Project::PlayerController* player = nullptr;
    Project::PlayerVehicleInput* input = nullptr;
    // Child of the player on foot, but moved under the seat's SitPoint while driving.
    Engine::SceneObject* character = nullptr;
    Engine::SceneObject* playerCamera = nullptr;
    Engine::SceneObject* car = nullptr;
    Engine::SceneObject* interior = nullptr;
    Engine::SceneObject* exterior = nullptr;
    Engine::Rigidbody* body = nullptr;
    // Child of the car, at (-2, 0, 0) in the world while the car stands at the origin.
    Engine::Transform* exitPoint = nullptr;
    NorvixGames::Vehicle::VehicleDriverSeat* seat = nullptr;
    Project::VehicleCameraManager* cameras = nullptr;
    Project::PlayerVehicleController* vehicle = nullptr;
};

} // namespace PlayerTestScene
