#include "Project/Scripts/UI/Settings/WeatherTypeSwitch.h"

#include "Project/Scripts/Managers/DayManager.h"

namespace Project {

using Managers::DayManager;

void WeatherTypeSwitch::Initialize() {
    if (!multiSwitch) return;
    auto* day = DayManager::Instance();
    if (!day) {
        multiSwitch->Initialize(std::vector<std::string>{}, -1);
        return;
    }
    multiSwitch->Initialize(day->AllWeatherTypes(), day->WeatherType());
}

void WeatherTypeSwitch::OnSwitch(const std::string& value, int) {
    auto* day = DayManager::Instance();
    if (!day || value.empty()) return;
    day->SetWeatherType(value);
    day->SaveDay();
}

} // namespace Project
