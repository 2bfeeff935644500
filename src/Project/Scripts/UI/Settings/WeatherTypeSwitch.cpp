#include "Project/Scripts/UI/Settings/WeatherTypeSwitch.h"

#include <algorithm>

#include "Project/Scripts/Managers/DayManager.h"
#include "engine/localization/LocalizedString.h"
#include "engine/packages/Sky.h"

namespace Project {

using Managers::DayManager;

namespace {

std::vector<std::string> WeatherNames() {
    std::vector<std::string> names;
    for (const auto& type : Engine::SkyWeather::Types()) names.push_back(type.Name);
    return names;
}

// A weather's name as the player reads it; the name itself where the table has none.
std::string Shown(const std::string& name) {
    const std::string text = Engine::LocalizedString("UI", "Weather" + name).GetLocalizedString();
    return text == "Weather" + name ? name : text;
}

} // namespace

void WeatherTypeSwitch::Initialize() {
    if (!multiSwitch) return;
    std::string current;
    if (auto* day = DayManager::Instance()) {
        names = day->AllWeatherTypes();
        current = day->WeatherType();
    } else {
        // The saved weather, or the first one where none or an unknown one is saved.
        names = WeatherNames();
        const std::string saved = DayManager::StoredDay().WeatherType;
        const bool known = std::find(names.begin(), names.end(), saved) != names.end();
        current = known ? saved : (names.empty() ? std::string() : names.front());
    }
    std::vector<std::string> texts;
    for (const auto& name : names) texts.push_back(Shown(name));
    multiSwitch->Initialize(texts, current.empty() ? std::string() : Shown(current));
}

void WeatherTypeSwitch::OnSwitch(const std::string& shown, int index) {
    // The switch shows translated names; the sky knows them by their own.
    const std::string value = index >= 0 && static_cast<size_t>(index) < names.size() ? names[index] : shown;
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
