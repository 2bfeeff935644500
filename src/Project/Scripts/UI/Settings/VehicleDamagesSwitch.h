#pragma once
#include "Project/Scripts/UI/Settings/SettingsSwitch.h"

namespace Project {

// Whether vehicles take damage.
class VehicleDamagesSwitch : public OnOffSettingsSwitch {
protected:
    bool IsOn() const override;
    void Apply(bool on) override;
};

} // namespace Project
