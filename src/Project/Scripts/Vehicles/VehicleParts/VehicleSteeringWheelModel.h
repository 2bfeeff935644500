#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace NorvixGames::Vehicle {

// A steering-wheel model; the driver's left hand grips it at LeftHandIKPoint.
class VehicleSteeringWheelModel : public Engine::Behaviour {
public:
    // Scene data.
    Engine::Ref<Engine::Transform> LeftHandIKPoint;
};

} // namespace NorvixGames::Vehicle
