#pragma once
#include "Project/Scripts/UI/Screens/UICatalogueSelectButton.h"

namespace Project {

// A vehicle of the catalogue; a click selects it.
class UIVehicleSelectButton : public UICatalogueSelectButton<VehicleGarageData::VehicleData> {
protected:
    const VehicleGarageData::VehicleData* Selected(const VehicleGarageData& garage) const override {
        return garage.SelectedVehicle();
    }
    void Select(VehicleGarageData& garage, const VehicleGarageData::VehicleData* data) override {
        garage.SelectVehicle(data);
    }
};

} // namespace Project
