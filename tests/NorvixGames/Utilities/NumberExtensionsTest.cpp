/*
 * Checks small conversion helpers for numbers, vectors, enums and time spans, mostly through
 * tables of inputs and expected results. The number cases share two rules: halves go to the even
 * neighbour, and results outside the int range are clamped to its ends. Invalid steps throw, while
 * empty actions and empty paths are quietly accepted. The enum checks run partly at compile time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include "NorvixGames/Utilities/EnumExtensions.h"
#include "NorvixGames/Utilities/NumberExtensions.h"
#include "NorvixGames/Utilities/TimeExtensions.h"
#include "NorvixGames/Utilities/VectorExtensions.h"

using namespace NorvixGames::Utilities;
using Engine::Vector3;

namespace {

TEST(NumberExtensionsTest, RoundingGoesHalfToEven) {
    struct Case {
        float value;
        int toInt, floor, ceil;
    };
    // The columns after the value are nearest, floor and ceiling. 2.5 goes down to 2 and 3.5 up to
    // 4, because a half picks the even integer; for the same reason -2.5 gives -2.
    const Case cases[] = {
        {2.5f, 2, 2, 3}, {3.5f, 4, 3, 4}, {-2.5f, -2, -3, -2}, {2.4f, 2, 2, 3}, {2.6f, 3, 2, 3}, {-1.5f, -2, -2, -1},
        {4.f, 4, 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberExtensions::ToInt(c.value), c.toInt) << c.value;
        EXPECT_EQ(NumberExtensions::ToFloorInt(c.value), c.floor) << c.value;
        EXPECT_EQ(NumberExtensions::ToCeilInt(c.value), c.ceil) << c.value;
    }
    EXPECT_EQ(NumberExtensions::ToFloat(7), 7.f);
}

TEST(NumberExtensionsTest, MultiplesRoundToTheNearestWithHalvesToEven) {
    struct IntCase {
        int value, step, expected;
    };
    // The quotient is rounded and then multiplied back: 37 / 25 = 1.48 gives 1 * 25, and 63 / 25 =
    // 2.52 gives 3 * 25. The halves go to even, so 50 / 100 = 0.5 gives 0 and 150 / 100 = 1.5
    // gives 200.
    for (const auto& c : {IntCase{37, 25, 25}, IntCase{63, 25, 75}, IntCase{50, 100, 0}, IntCase{150, 100, 200},
                          IntCase{-63, 25, -75}})
        EXPECT_EQ(NumberExtensions::MakeItMultipleOf(c.value, c.step), c.expected) << c.value << " / " << c.step;

    struct FloatCase {
        float value, step, expected;
    };
    // 62.5 / 25 = 2.5 rounds to 2 and gives 50, while 87.5 / 25 = 3.5 rounds to 4 and gives 100.
    for (const auto& c : {FloatCase{62.5f, 25, 50}, FloatCase{87.5f, 25, 100}, FloatCase{1.2f, 0.5f, 1},
                          FloatCase{10, 4, 8}})
        EXPECT_FLOAT_EQ(NumberExtensions::MakeItMultipleOf(c.value, c.step), c.expected) << c.value << " / " << c.step;
}

TEST(NumberExtensionsTest, NonFiniteAndOutOfRangeValuesHaveDefinedResults) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    struct Case {
        float value;
        int expected;
    };
    // 2147483648 is one above the largest int and must be clamped, while its negative is exactly
    // the smallest int and fits. NaN has no nearest integer and gives 0.
    for (const auto& c : {Case{inf, max}, Case{-inf, min}, Case{nan, 0}, Case{3e9f, max}, Case{-3e9f, min},
                          Case{2147483648.f, max}, Case{-2147483648.f, min}}) {
        EXPECT_EQ(NumberExtensions::ToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(NumberExtensions::ToFloorInt(c.value), c.expected) << c.value;
        EXPECT_EQ(NumberExtensions::ToCeilInt(c.value), c.expected) << c.value;
    }
    // Half of max is 1073741823.5, which rounds to the even 1073741824; doubled, that is one above
    // max, so the result is clamped.
    EXPECT_EQ(NumberExtensions::MakeItMultipleOf(max, 2), max);
    EXPECT_EQ(NumberExtensions::MakeItMultipleOf(min, 3), min) << "the nearest multiple lies beyond the range";
    // -7 / 3 is about -2.33, which rounds to -2 and gives -6.
    EXPECT_EQ(NumberExtensions::MakeItMultipleOf(-7, 3), -6);
    // A step must be finite and not zero. The value itself may be NaN or infinite, and then comes
    // back as it is.
    EXPECT_THROW(NumberExtensions::MakeItMultipleOf(5, 0), std::invalid_argument);
    EXPECT_THROW(NumberExtensions::MakeItMultipleOf(5.f, 0.f), std::invalid_argument);
    EXPECT_THROW(NumberExtensions::MakeItMultipleOf(5.f, inf), std::invalid_argument);
    EXPECT_THROW(NumberExtensions::MakeItMultipleOf(5.f, nan), std::invalid_argument);
    EXPECT_TRUE(std::isnan(NumberExtensions::MakeItMultipleOf(nan, 5.f)));
    EXPECT_EQ(NumberExtensions::MakeItMultipleOf(-inf, 5.f), -inf);
}

TEST(NumberExtensionsTest, LoopsCountUpOrDownAndSkipANullAction) {
    std::vector<int> up, down;
    NumberExtensions::ForLoop(4, [&](int i) { up.push_back(i); });
    NumberExtensions::ForLoopReverse(4, [&](int i) { down.push_back(i); });
    EXPECT_EQ(up, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(down, (std::vector<int>{3, 2, 1, 0}));
    // Calling an empty std::function would throw std::bad_function_call, so both loops must check
    // the action first.
    NumberExtensions::ForLoop(3, nullptr);
    NumberExtensions::ForLoopReverse(3, std::function<void(int)>());
    // A negative count runs no pass, so the list keeps the four entries from the first loop.
    NumberExtensions::ForLoop(-2, [&](int i) { up.push_back(i); });
    EXPECT_EQ(up.size(), 4u);
}

TEST(VectorExtensionsTest, LengthSumsTheSegments) {
    const Vector3 path[] = {{0, 0, 0}, {3, 4, 0}, {3, 4, 12}};
    // The segments measure 5, from the sides 3 and 4, and 12, which makes 17. One point or none
    // has no segment and gives 0.
    EXPECT_FLOAT_EQ(VectorExtensions::CalculateLength(path), 17.f);
    EXPECT_EQ(VectorExtensions::CalculateLength(std::span<const Vector3>(path, 1)), 0.f);
    EXPECT_EQ(VectorExtensions::CalculateLength({}), 0.f);
    EXPECT_EQ(VectorExtensions::SetY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
    EXPECT_EQ(VectorExtensions::SetX(Engine::Vector2(1, 2), 9), Engine::Vector2(9, 2));
}

// The highest value is declared first, so picking the last declared member would give the wrong
// answer.
enum class Gear { Fifth = 5, Reverse = -1, Neutral = 0, First = 1 };
// 200 does not fit a signed byte, so comparing the values as int8_t would make B negative and lose
// it.
enum class Slot : uint8_t { A = 3, B = 200, C = 7 };
// All values are negative, so a search that started its maximum at 0 would never find Mid.
enum class Signed : int8_t { Low = -100, Mid = -3 };

TEST(EnumExtensionsTest, LastIsTheMemberWithTheHighestValue) {
    static_assert(EnumExtensions::Last<Gear>() == Gear::Fifth);
    static_assert(EnumExtensions::Last<Slot>() == Slot::B);
    static_assert(EnumExtensions::Last<Signed>() == Signed::Mid);
    EXPECT_EQ(EnumExtensions::ToInt(Gear::Reverse), -1);
    EXPECT_EQ(EnumExtensions::ToInt(EnumExtensions::ToEnum<Gear>(3)), 3) << "an undeclared value is kept";
    EXPECT_EQ(EnumExtensions::ToEnum<Gear>(1), Gear::First);
}

TEST(TimeExtensionsTest, SecondsBecomeTimeSpans) {
    // A tick is 100 nanoseconds, so 1.5 seconds make 15,000,000 ticks.
    EXPECT_EQ(TimeExtensions::SecondsToTimeSpan(1.5f).Ticks(), 15'000'000);
    // 3725 seconds split into 3600 + 120 + 5, which is 1 hour, 2 minutes and 5 seconds.
    auto span = TimeExtensions::SecondsToTimeSpawn(3725);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 2);
    EXPECT_EQ(span.Seconds(), 5);
    EXPECT_EQ(TimeExtensions::SecondsToTimeSpawn(0.25).Milliseconds(), 250);
}

} // namespace
