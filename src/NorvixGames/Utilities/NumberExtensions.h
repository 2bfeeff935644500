#pragma once
#include <functional>

namespace NorvixGames::Utilities {

class NumberExtensions {
public:
    // action(i) for i = 0 ... count - 1; a null action calls nothing.
    static void ForLoop(int count, const std::function<void(int)>& action);
    // action(i) for i = count - 1 ... 0.
    static void ForLoopReverse(int count, const std::function<void(int)>& action);

    // The int conversions clamp values beyond the int range to its ends and give 0 for NaN.
    static int ToFloorInt(float value);
    static int ToCeilInt(float value);
    // Nearest int, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
    static int ToInt(float value);
    static float ToFloat(int value);

    // The nearest multiple, halves of the step going to the even multiple (37 and 25 give 25).
    // A zero (or, for floats, non-finite) step throws std::invalid_argument; results beyond the
    // int range clamp; a NaN or infinite float value passes through.
    static int MakeItMultipleOf(int value, int multipleOf);
    static float MakeItMultipleOf(float value, float multipleOf);
};

} // namespace NorvixGames::Utilities
