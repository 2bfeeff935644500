#include "NorvixGames/Utilities/NumberExtensions.h"

#include "engine/math/Mathf.h"

namespace NorvixGames::Utilities {

using Engine::Mathf;

void NumberExtensions::ForLoop(int count, const std::function<void(int)>& action) {
    if (!action) return;
    for (int i = 0; i < count; ++i) action(i);
}

void NumberExtensions::ForLoopReverse(int count, const std::function<void(int)>& action) {
    if (!action) return;
    for (int i = count - 1; i >= 0; --i) action(i);
}

int NumberExtensions::ToFloorInt(float value) { return Mathf::FloorToInt(value); }

int NumberExtensions::ToCeilInt(float value) { return Mathf::CeilToInt(value); }

int NumberExtensions::ToInt(float value) { return Mathf::RoundToInt(value); }

float NumberExtensions::ToFloat(int value) { return static_cast<float>(value); }

int NumberExtensions::MakeItMultipleOf(int value, int multipleOf) {
    return multipleOf * ToInt(static_cast<float>(value) / static_cast<float>(multipleOf));
}

float NumberExtensions::MakeItMultipleOf(float value, float multipleOf) {
    return Mathf::Round(value / multipleOf) * multipleOf;
}

} // namespace NorvixGames::Utilities
