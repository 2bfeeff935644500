/*
 * Moves the player's body between walking and sitting. Entering switches the body off, parents it
 * to the seat and tweens it there; exiting parents it back to the player, picks a landing place
 * and tweens it out. isInAction spans each move and blocks a normal get-off until the tween
 * completes. The landing place is a free exit point if there is one, then a free spot beside the
 * vehicle, then the roof. The helpers reckon in feet positions and convert to the body's origin at
 * the end.
 */
#include "Project/Scripts/Player/PlayerVehicleDriveManager.h"

#include <algorithm>
#include <cmath>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Player/PlayerVehicleInput.h"
#include "Project/Scripts/Vehicles/DriveSystem/VehicleExitPoint.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDriverSeat.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"

namespace Project {

using NorvixGames::Vehicle::DriveSystem::IDrivableVehicle;

namespace {

constexpr float GroundSearchDepth = 10.f;
constexpr float PlaceMargin = 0.25f;

// True for the vehicle's own object and anything below it. With no vehicle nothing is a part, so
// every hit counts as ground.
bool PartOf(const Engine::Collider* collider, const Engine::SceneObject* vehicle) {
    const auto* object = collider->GetSceneObject();
    return vehicle && (object == vehicle || object->IsChildOf(vehicle));
}

// The vehicle's colliders' world bounds; none when it has no collider.
bool VehicleBounds(Engine::SceneObject* vehicle, Engine::Bounds& bounds) {
    bool any = false;
    for (auto* collider : vehicle->GetComponentsInChildren<Engine::Collider>()) {
        // Triggers are not solid, and a large detection zone would push the exit places far from
        // the car.
        if (collider->IsTrigger()) continue;
        // The first collider sets the box, so whatever `bounds` held before is not included.
        if (!any) bounds = collider->Bounds();
        else bounds.Encapsulate(collider->Bounds());
        any = true;
    }
    return any;
}

// Half the size of `bounds` along a unit axis.
float Reach(const Engine::Bounds& bounds, const Engine::Vector3& axis) {
    const Engine::Vector3 e = bounds.extents;
    // Projects the box onto the axis. For extents of 1 by 2 in the ground plane and an axis at 45
    // degrees this gives 0.71 + 1.41, about 2.12.
    return std::fabs(axis.x) * e.x + std::fabs(axis.y) * e.y + std::fabs(axis.z) * e.z;
}

} // namespace

// Subtracting this from a feet position gives the origin. A centre at 0 with a height of 1.8 gives
// -0.9, so feet at 3 put the origin at 3.9. Without a controller, origin and feet coincide.
Engine::Vector3 PlayerVehicleDriveManager::FeetOffset() const {
    auto* body = characterController.Get();
    if (!body) return Engine::Vector3::Zero();
    return body->Center() - Engine::Vector3::Up() * (0.5f * body->Height());
}

std::optional<float> PlayerVehicleDriveManager::GroundBelow(const Engine::Vector3& point, float rise,
                                                             const Engine::SceneObject* vehicle) const {
    std::optional<float> ground;
    float nearest = Engine::Mathf::Infinity;
    // The ray starts `rise` above the point and ends 10 m below it: a rise of 2 makes it 12 m
    // long. All hits are taken, since the vehicle's own floor may come before the ground.
    for (const auto& hit : Engine::Physics::RaycastAll(point + Engine::Vector3::Up() * rise, Engine::Vector3::Down(),
                                                       rise + GroundSearchDepth, Engine::Physics::DefaultRaycastLayers,
                                                       Engine::QueryTriggerInteraction::Ignore)) {
        // Hits are compared by distance, so the result does not depend on the order in which they
        // come.
        if (!hit.collider || PartOf(hit.collider, vehicle) || hit.distance >= nearest) continue;
        nearest = hit.distance;
        ground = hit.point.y;
    }
    return ground;
}

bool PlayerVehicleDriveManager::IsFreeAt(const Engine::Vector3& feet) const {
    const float radius = characterController ? characterController->Radius() : 0.5f;
    // A capsule cannot be shorter than its two end spheres, so the height is at least twice the
    // radius.
    const float height = characterController ? std::max(characterController->Height(), 2.f * radius) : 2.f;
    // Lifted a little off the ground it stands on, so that the ground itself does not count.
    const Engine::Vector3 bottom = feet + Engine::Vector3::Up() * (radius + 0.05f);
    // The ends are sphere centres, one radius in from feet and head. For radius 0.5 and height 2
    // they lie at 0.55 and 1.5 above the feet.
    const Engine::Vector3 top = feet + Engine::Vector3::Up() * (height - radius);
    return Engine::Physics::OverlapCapsule(bottom, top, radius, Engine::Physics::DefaultRaycastLayers,
                                           Engine::QueryTriggerInteraction::Ignore)
        .empty();
}

Engine::Vector3 PlayerVehicleDriveManager::StandingAt(const Engine::Vector3& point, const Engine::SceneObject* vehicle) const {
    // From a body's height above: the exit point may lie inside the slope the car stands on.
    Engine::Vector3 feet = point;
    if (auto ground = GroundBelow(point, characterController ? characterController->Height() : 2.f, vehicle))
        feet.y = *ground;
    // With no ground in range the feet stay at the height of the point itself.
    return feet - FeetOffset();
}

std::optional<Engine::Vector3> PlayerVehicleDriveManager::FreePlaceBeside(Engine::Transform* vehicleTransform) const {
    auto* vehicle = vehicleTransform->GetSceneObject();
    Engine::Bounds bounds;
    // Without solid colliders the box shrinks to the vehicle's position, so the places lie only
    // radius plus margin away from it.
    if (!VehicleBounds(vehicle, bounds)) bounds = Engine::Bounds(vehicleTransform->Position(), Engine::Vector3::Zero());
    const float radius = characterController ? characterController->Radius() : 0.5f;
    const Engine::Vector3 right = vehicleTransform->Right();
    const Engine::Vector3 forward = vehicleTransform->Forward();
    // Driver's side first, then the other side, the rear and the front.
    for (const Engine::Vector3 axis : {right * -1.f, right, forward * -1.f, forward}) {
        // Leaves the margin between the body's side and the box: a reach of 1 and a radius of 0.5
        // put the body's centre 1.75 from the box's centre.
        Engine::Vector3 point = bounds.center + axis * (Reach(bounds, axis) + radius + PlaceMargin);
        // The box's centre is at mid-height, and on a tilted car the axis itself rises or falls,
        // so the height is set anew from the box's bottom.
        point.y = bounds.Min().y;
        // Ground no higher than a step: a wall beside the car is an obstacle, not a floor.
        Engine::Vector3 feet = point;
        if (auto ground = GroundBelow(point, characterController ? characterController->StepOffset() : 0.3f, vehicle))
            feet.y = *ground;
        // The vehicle is not exempt from this test, so a place that overlaps its own colliders is
        // rejected too.
        if (IsFreeAt(feet)) return feet - FeetOffset();
    }
    return std::nullopt;
}

// The last resort, returned without a test for free space. The feet go 0.05 above the top of the
// box.
Engine::Vector3 PlayerVehicleDriveManager::RoofOf(Engine::Transform* vehicleTransform) const {
    Engine::Bounds bounds;
    if (!VehicleBounds(vehicleTransform->GetSceneObject(), bounds)) return vehicleTransform->Position() - FeetOffset();
    Engine::Vector3 feet = bounds.center;
    feet.y = bounds.Max().y + 0.05f;
    return feet - FeetOffset();
}

PlayerVehicleController* PlayerVehicleDriveManager::VehicleController() const {
    return dynamic_cast<PlayerVehicleController*>(vehicle.Get());
}

void PlayerVehicleDriveManager::OnInitialize() {
    characterController = playerController->GetComponentInChildren<Engine::CharacterController>(true);
    vehicleInput = playerController->GetComponent<PlayerVehicleInput>();
}

bool PlayerVehicleDriveManager::CanGetOffVehicle() {
    auto* game = GameManager::Instance();
    // Without a game manager this rule does not apply and the other checks decide.
    if (game && !game->CanPlayerGetOffVehicle) return false;
    if (isInAction) return false;
    auto* car = VehicleController();
    if (!car) return false;
    // Either way: a car rolling backwards fast is no place to step out of.
    if (std::fabs(car->Speed()) > MaxGetOffSpeed) return false;
    auto* exits = car->ExitPoints.Get();
    Engine::Transform* exitPoint = nullptr;
    return exits && exits->TryGetAvailableExitPoint(exitPoint);
}

void PlayerVehicleDriveManager::KillMoves() {
    rotateMove.Kill();
    jumpMove.Kill();
}

// Takes effect at once for Vehicle() and the input, while the body is still moving to its seat.
void PlayerVehicleDriveManager::OnEnterVehicle(IDrivableVehicle* newVehicle) {
    vehicle = newVehicle;
    isInAction = true;
    auto* car = dynamic_cast<PlayerVehicleController*>(newVehicle);
    auto* characterObject = playerController->Character();
    if (characterObject) {
        characterObject->SetActive(false);
        Engine::Transform* seat = nullptr;
        if (car && car->DriverSeat) seat = car->DriverSeat->SitPoint.Get();
        if (!seat && newVehicle) seat = newVehicle->GetTransform();
        Engine::Transform* body = characterObject->GetTransform();
        body->SetParent(seat, true);
        // A get-off move still running would switch the character on again when it completed.
        KillMoves();
        // Puts the capsule's centre on the seat's origin: a centre at (0, 1, 0) gives a local
        // target of (0, -1, 0).
        Engine::Vector3 seated = characterController ? characterController->Center() * -1.f : Engine::Vector3::Zero();
        rotateMove = Engine::Tweens::LocalRotate(body, Engine::Quaternion::Identity(), MoveDuration);
        jumpMove = Engine::Tweens::LocalJump(body, seated, -0.1f, 1, MoveDuration);
        Engine::Ref<PlayerController> owner = playerController;
        jumpMove.OnComplete([this, owner] {
            // The manager lives inside the player, so `this` is valid only while the owner exists.
            // Test it before touching any member.
            if (!owner) return;
            isInAction = false;
            // The camera goes off only after the move, so the first-person view lasts through the
            // seating.
            if (auto* camera = playerController->PlayerCamera.Get()) camera->SetActive(false);
        });
    } else {
        isInAction = false;
    }
    // A vehicle that is not a PlayerVehicleController leaves the input with no target.
    if (auto* input = vehicleInput.Get()) input->vehicle = car;
    OnVehicleChanged.Raise();
}

void PlayerVehicleDriveManager::OnExitVehicle(IDrivableVehicle* oldVehicle) {
    // A forced get-off can come during the seating move; its tweens must not finish afterwards.
    KillMoves();
    isInAction = true;
    auto* car = dynamic_cast<PlayerVehicleController*>(oldVehicle);
    Engine::Transform* exitPoint = nullptr;
    // May leave `exitPoint` null, since a forced exit does not pass through CanGetOffVehicle.
    if (car && car->ExitPoints) car->ExitPoints->TryGetAvailableExitPoint(exitPoint);
    if (auto* camera = playerController->PlayerCamera.Get()) camera->SetActive(true);

    auto* characterObject = playerController->Character();
    if (characterObject) {
        Engine::Transform* body = characterObject->GetTransform();
        body->SetParent(playerController->GetTransform(), true);
        Engine::Vector3 target;
        float yaw;
        auto* vehicleTransform = oldVehicle ? oldVehicle->GetTransform() : nullptr;
        const Engine::SceneObject* vehicleObject = vehicleTransform ? vehicleTransform->GetSceneObject() : nullptr;
        if (exitPoint) {
            // On the ground below the exit point: a car on a slope has its exit points in the air.
            target = StandingAt(exitPoint->Position(), vehicleObject);
            yaw = exitPoint->EulerAngles().y;
        } else if (vehicleTransform) {
            // No free exit point (a forced change): the first free place around the vehicle, else
            // its roof, never through a wall.
            target = FreePlaceBeside(vehicleTransform).value_or(RoofOf(vehicleTransform));
            yaw = vehicleTransform->EulerAngles().y;
        } else {
            target = body->Position();
            yaw = body->EulerAngles().y;
        }
        // Only the yaw is taken, so the body stands upright even when the car is tilted.
        body->SetRotation(Engine::Quaternion::Euler(Engine::Vector3(0.f, yaw, 0.f)));
        jumpMove = Engine::Tweens::Jump(body, target, -0.25f, 1, MoveDuration);
        Engine::Ref<PlayerController> owner = playerController;
        jumpMove.OnComplete([this, owner] {
            if (!owner) return;
            isInAction = false;
            // The character stays off during the move and walks again only once it has landed.
            if (auto* characterObject = playerController->Character()) characterObject->SetActive(true);
        });
    } else {
        isInAction = false;
    }
    if (auto* input = vehicleInput.Get()) input->vehicle = nullptr;
    // Cleared before the event, so listeners already find no vehicle, though IsInAction() may
    // still be true.
    vehicle = nullptr;
    OnVehicleChanged.Raise();
}

// Changes only which vehicle the input drives. The seated vehicle and the move state stay as they
// are.
void PlayerVehicleDriveManager::SetupVehicleComponents(PlayerVehicleController* target, bool enabled) {
    if (auto* input = vehicleInput.Get()) input->vehicle = enabled ? target : nullptr;
}

} // namespace Project
