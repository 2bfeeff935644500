/*
 * Plays the brake movement through CockpitFlick with this control's own tween and poses; copying
 * takes the poses but not the tween.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleParkingBrake.h"

#include "Project/Scripts/Vehicles/VehicleParts/CockpitFlick.h"

namespace NorvixGames::Vehicle {

VehicleParkingBrake::VehicleParkingBrake(const VehicleParkingBrake& other)
    : Behaviour(other), defaultRotation(other.defaultRotation), brakingRotation(other.brakingRotation) {}

void VehicleParkingBrake::Animate() { CockpitFlick::Play(this, tween, defaultRotation, brakingRotation); }

} // namespace NorvixGames::Vehicle
