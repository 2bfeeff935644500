#pragma once
#include <optional>
#include <string>
#include <vector>

#include "NorvixGames/Patterns/SingletonComponent.h"
#include "NorvixGames/QuickDatabase/ISaveLoad.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

namespace Engine {
class Sky;
}

namespace Project::Managers {

// The saved game clock and weather.
struct DayData {
    int Hour = 0;
    int Minute = 0;
    int Day = 0;
    int Month = 0;
    int Year = 0;
    std::string WeatherType;
    bool DayNightCycle = false;
    ENGINE_FIELDS(Hour, Minute, Day, Month, Year, WeatherType, DayNightCycle)
};

// The game's face of the scene's sky: sets its day and night lengths from the game settings,
// restores and saves its clock and weather under "day_settings", and lets the screens read and set
// them. Map scenes have one; other scenes have none, so readers check Instance() first. Without a
// sky in the scene it keeps the clock and weather in its record alone.
class DayManager : public NorvixGames::Patterns::SingletonComponent<DayManager>,
                   public NorvixGames::QuickDatabase::ISaveLoad<DayData> {
public:
    static constexpr const char* SaveKeyName = "day_settings";
    static constexpr const char* SaveDayCall = "SaveDay";
    static constexpr float SaveInterval = 5.f;

    // Scene data; empty: the scene's first enabled sky.
    Engine::Ref<Engine::Sky> sky;

    bool DayNightCycle() const;
    void SetDayNightCycle(bool value);
    Engine::DateTime Now() const;
    std::vector<std::string> AllWeatherTypes() const;
    std::string WeatherType() const;
    // An unknown name keeps the weather and logs a warning.
    void SetWeatherType(const std::string& name);

    // Hour clamped to 0..23 and minute to 0..59; the date is kept.
    void SetTime(int hour, int minute);
    void AddHour(int hours);
    void SaveDay();

    const DayData& Data() const { return data; }

    // For the screens of a scene where no day manager runs: the saved record (else the start of
    // the day settings), and writing it back.
    static DayData StoredDay();
    static void StoreDay(const DayData& record);

    std::string SaveKey() const override { return SaveKeyName; }
    DayData OnSave() override;
    void OnLoad(std::optional<DayData> record) override;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

protected:
    void OnCreated() override;

private:
    Engine::Sky* Platform() const;
    void SetNow(const Engine::DateTime& value);
    void Save();

    DayData data;
    bool listening = false;
};

} // namespace Project::Managers
