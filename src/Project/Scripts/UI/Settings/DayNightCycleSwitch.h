#pragma once
#include "Project/Scripts/UI/Settings/SettingsSwitch.h"

namespace Project {

// The sky's day-night cycle; without a day manager in the scene it shows and changes the saved
// setting.
class DayNightCycleSwitch : public OnOffSettingsSwitch {
protected:
    bool IsOn() const override;
    void Apply(bool on) override;
};

} // namespace Project
