/*
 * Keeps the game clock and weather in two places, a DayData record and the scene's sky when there
 * is one. The setters write to both, while the getters ask the sky first, so OnSave copies the
 * sky's state back into the record before it is written. OnCreated fills the record from the day
 * settings; Start then loads the stored one over it, listens for save events and begins the
 * periodic save. Pausing, losing focus, quitting and destruction save as well, for the active
 * instance only.
 */
#include "Project/Scripts/Managers/DayManager.h"

#include <algorithm>
#include <stdexcept>

#include "NorvixGames/Patterns/EventManager.h"
#include "NorvixGames/QuickDatabase/ISaveLoadExtensions.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "Project/Common/Scripts/Scriptables/GameSettings.h"
#include "Project/Scripts/Service/SaveGameEvent.h"
#include "engine/core/Log.h"
#include "engine/packages/Sky.h"

namespace Project::Managers {

using NorvixGames::QuickDatabase::ISaveLoadExtensions;
using Engine::DateTime;
using Engine::SkyWeather;

namespace {

// Without a GameSettings instance the default-constructed settings are used, so callers need no
// null check.
Scriptables::DaySettings Settings() {
    const auto* settings = Scriptables::GameSettings::Instance();
    return settings ? settings->DaySettings : Scriptables::DaySettings{};
}

DayData StartRecord() {
    const Scriptables::DaySettings s = Settings();
    DayData record;
    record.Hour = s.StartHour;
    record.Minute = s.StartMinute;
    record.Day = s.StartDay;
    record.Month = s.StartMonth;
    record.Year = s.StartYear;
    return record;
}

// Turns the out_of_range thrown for field values that DateTime refuses into nullopt, so each
// caller picks its own fallback: Now takes a default DateTime, OnLoad the start date of the
// settings.
std::optional<DateTime> DateOf(const DayData& record) {
    try {
        return DateTime(record.Year, record.Month, record.Day, record.Hour, record.Minute, 0);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void CopyClock(const DateTime& from, DayData& into) {
    into.Hour = from.Hour();
    into.Minute = from.Minute();
    into.Day = from.Day();
    into.Month = from.Month();
    into.Year = from.Year();
}

} // namespace

DayData DayManager::StoredDay() {
    return NorvixGames::QuickDatabase::QuickDB::Get<DayData>(SaveKeyName, StartRecord());
}

void DayManager::StoreDay(const DayData& record) {
    NorvixGames::QuickDatabase::QuickDB::Set<DayData>(SaveKeyName, record);
}

void DayManager::OnCreated() {
    SingletonComponent::OnCreated();
    data = StartRecord();
}

// The sky set in the scene data wins over the shared instance. Null means neither exists, and the
// callers then work on the record alone.
Engine::Sky* DayManager::Platform() const {
    return sky ? sky.Get() : Engine::Sky::Instance();
}

bool DayManager::DayNightCycle() const {
    const Engine::Sky* s = Platform();
    return s ? s->Time().Simulate() : data.DayNightCycle;
}

void DayManager::SetDayNightCycle(bool value) {
    if (Engine::Sky* s = Platform()) s->Time().SetSimulate(value);
    data.DayNightCycle = value;
}

DateTime DayManager::Now() const {
    if (const Engine::Sky* s = Platform()) return s->Time().Now();
    return DateOf(data).value_or(DateTime());
}

void DayManager::SetNow(const DateTime& value) {
    // The record has no field for seconds, so they are dropped for the sky too: 10:15:42 becomes
    // 10:15:00 in both.
    const DateTime whole(value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute(), 0);
    if (Engine::Sky* s = Platform()) s->Time().SetDateTime(whole);
    CopyClock(whole, data);
}

std::vector<std::string> DayManager::AllWeatherTypes() const {
    std::vector<std::string> names;
    for (const auto& type : SkyWeather::Types()) names.push_back(type.Name);
    return names;
}

std::string DayManager::WeatherType() const {
    if (const Engine::Sky* s = Platform()) return s->Weather().Target().Name;
    return data.WeatherType;
}

void DayManager::SetWeatherType(const std::string& name) {
    // Tested before anything is written, so a refused name changes neither the sky nor the record.
    if (SkyWeather::IndexOf(name) < 0) {
        Engine::Log::Warning("Unknown weather type: " + name);
        return;
    }
    if (Engine::Sky* s = Platform()) s->Weather().ChangeWeatherInstant(name);
    data.WeatherType = name;
}

void DayManager::SetTime(int hour, int minute) {
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    if (Engine::Sky* s = Platform()) {
        s->Time().SetHours(hour);
        s->Time().SetMinutes(minute);
    }
    data.Hour = hour;
    data.Minute = minute;
}

void DayManager::AddHour(int hours) {
    if (Engine::Sky* s = Platform()) {
        s->Time().SetHours(s->Time().Hours() + hours);
        // The record takes the hour read back from the sky, not the sum passed in, so both hold
        // the same value.
        data.Hour = s->Time().Hours();
    } else {
        // The inner remainder can be negative, hence the added 24: hour 1 with -3 gives -2, then
        // 22. The date does not move: hour 23 with 2 gives hour 1 of the same day.
        data.Hour = ((data.Hour + hours) % 24 + 24) % 24;
    }
}

void DayManager::SaveDay() { Save(); }

void DayManager::Save() { ISaveLoadExtensions::Save<DayData>(*this); }

DayData DayManager::OnSave() {
    data.WeatherType = WeatherType();
    CopyClock(Now(), data);
    data.DayNightCycle = DayNightCycle();
    return data;
}

// Puts the record into force on the sky. With nullopt the record filled in OnCreated stays and is
// applied instead.
void DayManager::OnLoad(std::optional<DayData> record) {
    const bool stored = record.has_value();
    if (record) data = std::move(*record);

    if (stored && SkyWeather::IndexOf(data.WeatherType) < 0) {
        // A type that the sky no longer has.
        data.WeatherType = SkyWeather::Types().front().Name;
    }
    if (Engine::Sky* s = Platform()) s->Weather().ChangeWeatherInstant(data.WeatherType);
    SetDayNightCycle(data.DayNightCycle);

    std::optional<DateTime> date = DateOf(data);
    if (!date) {
        Engine::Log::Warning("Stored day is not a date; the clock starts at the start of the day settings");
        const DayData start = StartRecord();
        date = DateOf(start);
        if (!date) {
            // With no usable date at all SetNow is skipped, so the sky keeps its own clock.
            // Weather and cycle have been applied by then.
            Engine::Log::Error("The start date of the day settings is not a date");
            return;
        }
    }
    // Also writes the date back into the record, so a stored date that was refused is replaced at
    // the next save.
    SetNow(*date);
}

void DayManager::Start() {
    // An instance that is not the active one must neither load nor arrange saves, or two of them
    // would write under the same key.
    if (!IsActiveInstance()) return;
    const Scriptables::DaySettings s = Settings();
    Engine::Sky* platform = Platform();
    // Negative lengths and a sum of zero are turned away, since the sum is the divisor below.
    // Clearing the local pointer skips just the length setup; the load further down still reaches
    // the sky.
    if (platform && (s.DayLength < 0 || s.NightLength < 0 || (s.DayLength == 0 && s.NightLength == 0))) {
        Engine::Log::Warning("Day settings give no cycle length; the sky keeps its own");
        platform = nullptr;
    }
    if (platform) {
        // A day of 18 and a night of 6 give a cycle of 24 minutes with shares of 0.75 and 0.25,
        // which add up to 1.
        const float cycle = static_cast<float>(s.DayLength) + static_cast<float>(s.NightLength);
        platform->Time().SetCycleLengthInMinutes(cycle);
        platform->Time().SetDayLengthShare(static_cast<float>(s.DayLength) / cycle);
        platform->Time().SetNightLengthShare(static_cast<float>(s.NightLength) / cycle);
    }
    ISaveLoadExtensions::Load<DayData>(*this);
    NorvixGames::Patterns::EventManager<SaveGameEvent>::AddListener(this, &DayManager::Save);
    listening = true;
    InvokeRepeating(SaveDayCall, SaveInterval, SaveInterval, [this] { SaveDay(); });
}

void DayManager::OnApplicationPause(bool paused) {
    if (paused && IsActiveInstance()) Save();
}

void DayManager::OnApplicationFocus(bool focused) {
    if (!focused && IsActiveInstance()) Save();
}

void DayManager::OnApplicationQuit() {
    if (IsActiveInstance()) Save();
}

void DayManager::OnDestroy() {
    if (!IsActiveInstance()) return;
    // The flag is set in Start, so an instance destroyed before its Start ran has no listener to
    // remove.
    if (listening) NorvixGames::Patterns::EventManager<SaveGameEvent>::RemoveListener(this, &DayManager::Save);
    listening = false;
    // A failure of this last save is logged and goes no further, so it does not break off the
    // teardown.
    try {
        Save();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
}

} // namespace Project::Managers
