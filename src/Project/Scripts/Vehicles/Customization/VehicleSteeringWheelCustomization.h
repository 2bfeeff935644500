#pragma once
#include "Project/Scripts/Vehicles/Customization/VisualCustomization.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleSteeringWheelModel.h"
#include "engine/vehicles/VehicleVisualEffects.h"

namespace Project::Vehicles {

// Steering wheels: the current item's first scene object is copied under the steering-wheel
// transform of the vehicle's visual effects, which moves to the model's pose first.
class VehicleSteeringWheelCustomization : public VisualCustomization {
public:
    // The model on the copy now in the car, or none.
    NorvixGames::Vehicle::VehicleSteeringWheelModel* Current() const { return current.Get(); }

protected:
    void OnInitialize() override;
    void OnItemChange() override;

private:
    Engine::Ref<Engine::VehicleVisualEffects> vehicleVisualEffects;
    Engine::Ref<NorvixGames::Vehicle::VehicleSteeringWheelModel> current;
};

} // namespace Project::Vehicles
