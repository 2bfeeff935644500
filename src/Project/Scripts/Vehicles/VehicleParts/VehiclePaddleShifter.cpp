/*
 * Starts a flick by passing this paddle's own tween and two poses to CockpitFlick; the copy
 * constructor omits the tween, so none is shared.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehiclePaddleShifter.h"

#include "Project/Scripts/Vehicles/VehicleParts/CockpitFlick.h"

namespace NorvixGames::Vehicle {

VehiclePaddleShifter::VehiclePaddleShifter(const VehiclePaddleShifter& other)
    : Behaviour(other), defaultRotation(other.defaultRotation), shiftingRotation(other.shiftingRotation) {}

void VehiclePaddleShifter::Animate() { CockpitFlick::Play(this, tween, defaultRotation, shiftingRotation); }

} // namespace NorvixGames::Vehicle
