#pragma once
#include "Project/Scripts/UI/Settings/SettingsSwitch.h"

namespace Project {

// Whether the driver's hands show on the steering wheel.
class DriverHandsSwitch : public OnOffSettingsSwitch {
protected:
    bool IsOn() const override;
    void Apply(bool on) override;
};

} // namespace Project
