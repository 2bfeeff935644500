#include "Project/Scripts/UI/Settings/WeatherTypeSwitch.h"

#include <algorithm>

#include "Project/Scripts/Managers/DayManager.h"
#include "engine/packages/Sky.h"

namespace Project {

using Managers::DayManager;

namespace {

std::vector<std::string> WeatherNames() {
    std::vector<std::string> names;
    for (const auto& type : Engine::SkyWeather::Types()) names.push_back(type.Name);
    return names;
}

} // namespace

void WeatherTypeSwitch::Initialize() {
    if (!multiSwitch) return;
    if (auto* day = DayManager::Instance()) {
        multiSwitch->Initialize(day->AllWeatherTypes(), day->WeatherType());
        return;
    }
    // The saved weather, or the first one where none or an unknown one is saved.
    const auto names = WeatherNames();
    const std::string saved = DayManager::StoredDay().WeatherType;
    const bool known = std::find(names.begin(), names.end(), saved) != names.end();
    multiSwitch->Initialize(names, known ? saved : (names.empty() ? std::string() : names.front()));
}

void WeatherTypeSwitch::OnSwitch(const std::string& value, int) {
    if (value.empty()) return;
    if (auto* day = DayManager::Instance()) {
        day->SetWeatherType(value);
        day->SaveDay();
        return;
    }
    Managers::DayData record = DayManager::StoredDay();
    if (record.WeatherType == value || Engine::SkyWeather::IndexOf(value) < 0) return;
    record.WeatherType = value;
    DayManager::StoreDay(record);
}

} // namespace Project
