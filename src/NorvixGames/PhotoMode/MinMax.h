#pragma once

namespace NorvixGames::PhotoMode {

// A slider's output range; min may be above max to run the other way.
struct MinMax {
    float min = 0.f;
    float max = 1.f;

    MinMax() = default;
    MinMax(float minValue, float maxValue) : min(minValue), max(maxValue) {}
    float Lerp(float t) const { return min + t * (max - min); }
};

} // namespace NorvixGames::PhotoMode
