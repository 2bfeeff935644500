/*
 * Turns seconds of several number types into time spans, each passed to the same factory as a
 * double.
 */
#pragma once
#include "engine/core/DateTime.h"

namespace NorvixGames::Utilities {

class TimeExtensions {
public:
    static Engine::TimeSpan SecondsToTimeSpan(float seconds) {
        return Engine::TimeSpan::FromSeconds(static_cast<double>(seconds));
    }
    static Engine::TimeSpan SecondsToTimeSpawn(int seconds) {
        return Engine::TimeSpan::FromSeconds(static_cast<double>(seconds));
    }
    // A float argument picks this overload, since promotion to double is preferred to conversion
    // to int.
    static Engine::TimeSpan SecondsToTimeSpawn(double seconds) { return Engine::TimeSpan::FromSeconds(seconds); }
};

} // namespace NorvixGames::Utilities
