#pragma once
#include "Project/Scripts/Vehicles/Customization/VisualCustomization.h"
#include "engine/vehicles/VehicleController.h"

namespace Project::Vehicles {

// Rims: the current item's first scene object is copied onto every wheel model of the vehicle.
class VehicleWheelCustomization : public VisualCustomization {
protected:
    void OnInitialize() override;
    void OnItemChange() override;

private:
    Engine::Ref<Engine::VehicleController> vehicleController;
};

} // namespace Project::Vehicles
