#include "Project/Scripts/Vehicles/VehicleParts/VehicleAnimationDoor.h"

namespace NorvixGames::Vehicle {

namespace {
constexpr const char* DoorOpenParameter = "IsDoorOpen";
}

// The command list points into the door it belongs to: a copy builds its own when created.
VehicleAnimationDoor::VehicleAnimationDoor(const VehicleAnimationDoor& other)
    : Interactable(other), animator(other.animator), command(other.command), isClosed(other.isClosed) {}

void VehicleAnimationDoor::OnCreated() {
    Interactable::OnCreated();
    command.vehicleDoor = this;
    commands = {&command};
    Close();
}

void VehicleAnimationDoor::Open() {
    isClosed = false;
    if (animator) animator->SetBool(DoorOpenParameter, true);
}

void VehicleAnimationDoor::Close() {
    isClosed = true;
    if (animator) animator->SetBool(DoorOpenParameter, false);
}

} // namespace NorvixGames::Vehicle
