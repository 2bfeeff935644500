#pragma once
#include <string>
#include <vector>

#include "Project/Scripts/UI/Settings/SettingsSwitch.h"

namespace Project {

// The sky's weather by name, changed at once; without a day manager it shows and changes the
// saved weather.
class WeatherTypeSwitch : public SettingsSwitch {
public:
    void Initialize() override;
    void OnSwitch(const std::string& value, int index) override;

private:
    std::vector<std::string> names;
};

} // namespace Project
