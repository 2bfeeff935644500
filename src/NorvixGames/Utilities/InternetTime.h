#pragma once
#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

namespace NorvixGames::Utilities {

struct InternetTimeData {
    static const InternetTimeData& Default();

    Engine::DateTime QuitTime;

    ENGINE_FIELDS(QuitTime)
};

// The trusted clock of timed rewards: the server's time received once per launch, run on by the
// real seconds since it arrived; until then the time shown at the last quit, run on by the real
// seconds since start-up.
class InternetTime {
public:
    static constexpr const char* SAVE_KEY = "internet_time";

    static Engine::DateTime Now();
    // A server time was received this launch.
    static bool IsSynced();

    // Load hook before the first scene.
    static void Initialize();
    static void OnApplicationQuit();

private:
    static void UpdateTime(std::function<void()> onComplete);
    static void LoadData();
    static void SaveData();
};

} // namespace NorvixGames::Utilities
