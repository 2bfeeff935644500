#pragma once
#include "engine/core/Component.h"

namespace Stallrow::UI::Screens {

class VehiclePaint;

// Gives a traffic car a body colour from the game's settings and a dirt level each time the
// traffic takes it from its pool.
class TrafficVehicleController : public Engine::Behaviour {
public:
    // Template data.
    Engine::Ref<VehiclePaint> vehiclePaint;

    void OnEnable() override;
};

} // namespace Stallrow::UI::Screens
