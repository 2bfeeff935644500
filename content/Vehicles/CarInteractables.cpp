#include "content/Vehicles/CarInteractables.h"

#include "Project/Scripts/Vehicles/Interactables/VehicleBodyInteraction.h"
#include "Project/Scripts/Vehicles/Interactables/VehicleDoorInteraction.h"
#include "Project/Scripts/Vehicles/Interactables/VehicleDriverSeatInteraction.h"
#include "content/Scenes/SceneKit.h"
#include "content/Vehicles/CarTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

namespace Content {

namespace {

using namespace Engine;

const Color DashboardColor{0.12f, 0.12f, 0.13f, 1.f};

Collider* ColliderOf(SceneObject* object) { return object ? object->GetComponent<BoxCollider>() : nullptr; }

} // namespace

void CarInteractables::Add(SceneObject* car) {
    auto* body = car->AddComponent<Project::Vehicles::VehicleBodyInteraction>();
    body->colliders = {ColliderOf(car)};

    // The interior camera looks straight ahead, never at the door beside it: the dashboard it
    // does see stands for the driver door's inside handle, so the driver can open it and get off.
    auto* dashboard = SceneKit::Box("Dashboard", car, {0.f, 1.05f, DashboardZ}, {1.5f, 0.3f, 0.2f}, DashboardColor);
    for (const char* name : {CarTemplate::DriverDoorName, "DoorRight"}) {
        auto* door = car->FindChild(name);
        if (!door) continue;
        auto* interaction = door->AddComponent<Project::Vehicles::VehicleDoorInteraction>();
        interaction->isDriverDoor = door == car->FindChild(CarTemplate::DriverDoorName);
        interaction->colliders = {ColliderOf(door)};
        if (interaction->isDriverDoor) interaction->colliders.emplace_back(ColliderOf(dashboard));
    }

    // Off while someone drives (the player vehicle switches it), so it never hides the dashboard.
    if (auto* seat = car->FindChild("DriverSeat")) {
        if (!seat->GetComponent<BoxCollider>()) seat->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        seat->AddComponent<Project::Vehicles::VehicleDriverSeatInteraction>()->colliders = {ColliderOf(seat)};
    }
}

} // namespace Content
