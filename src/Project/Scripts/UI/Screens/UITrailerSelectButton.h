#pragma once
#include "Project/Scripts/UI/Screens/UICatalogueSelectButton.h"

namespace Project {

// A trailer of the catalogue; a click selects it.
class UITrailerSelectButton : public UICatalogueSelectButton<VehicleGarageData::TrailerData> {
protected:
    const VehicleGarageData::TrailerData* Selected(const VehicleGarageData& garage) const override {
        return garage.SelectedTrailer();
    }
    void Select(VehicleGarageData& garage, const VehicleGarageData::TrailerData* data) override {
        garage.SelectTrailer(data);
    }
};

} // namespace Project
