/*
 * Small helpers for counted loops, float and int conversion and rounding to a multiple. Rounding
 * to a multiple divides by the step, rounds the quotient and multiplies back.
 */
#include "NorvixGames/Utilities/NumberExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace NorvixGames::Utilities {

using Engine::Mathf;

void NumberExtensions::ForLoop(int count, const std::function<void(int)>& action) {
    // Calling an empty std::function would throw std::bad_function_call. A zero or negative count
    // also calls nothing.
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

// Beyond 16777216 a float cannot hold every int: 16777217 becomes 16777216.
float NumberExtensions::ToFloat(int value) { return static_cast<float>(value); }

// For 38 and 25 the quotient 1.52 rounds to 2, giving 50; -38 gives -50.
int NumberExtensions::MakeItMultipleOf(int value, int multipleOf) {
    if (multipleOf == 0) throw std::invalid_argument("multipleOf can not be zero");
    // The product can pass the int range (the quotient is rounded in float): it clamps.
    const auto product = static_cast<long long>(multipleOf) *
                         static_cast<long long>(ToInt(static_cast<float>(value) / static_cast<float>(multipleOf)));
    // The largest int, 2147483647, with a step of 2 becomes 2147483648 as a float, so the product
    // is one too high and clamps back to 2147483647.
    return static_cast<int>(std::clamp<long long>(product, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

float NumberExtensions::MakeItMultipleOf(float value, float multipleOf) {
    // An infinite step would turn a finite value into 0 times infinity, which is NaN.
    if (multipleOf == 0.f || !std::isfinite(multipleOf))
        throw std::invalid_argument("multipleOf must be a finite number other than zero");
    // NaN and infinite values pass through.
    return Mathf::Round(value / multipleOf) * multipleOf;
}

} // namespace NorvixGames::Utilities
