/*
 * Pins down how ArrayExtensions searches, walks, draws from and lazily filters arrays, vectors and
 * other ranges. Many checks record each callback call, because the number, order and arguments of
 * the calls are part of what callers rely on. Tests that compare drawn items seed the shared
 * generator first, so their outcome repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "NorvixGames/Utilities/ArrayExtensions.h"
#include "engine/core/Random.h"

using NorvixGames::Utilities::ArrayExtensions;

namespace {

using Ints = std::vector<int>;

TEST(ArrayExtensionsTest, IndexOfAndContainsUseElementEquality) {
    // "b" occurs twice so that the search has to report the first position, 1, and not 3.
    const std::array<std::string, 4> names{"a", "b", "c", "b"};
    struct Case {
        std::string item;
        int index;
    };
    for (const Case& c : {Case{"a", 0}, Case{"b", 1}, Case{"c", 2}, Case{"z", -1}}) {
        EXPECT_EQ(ArrayExtensions::IndexOf(names, c.item), c.index) << c.item;
        EXPECT_EQ(ArrayExtensions::Contains(names, c.item), c.index >= 0) << c.item;
    }
    EXPECT_EQ(ArrayExtensions::IndexOf(Ints{}, 1), -1);
}

TEST(ArrayExtensionsTest, ContainsWithPredicateLooksFromStartIndexAndStopsAtTheFirstMatch) {
    const Ints values{5, 9, 5, 4, 9};
    struct Case {
        int wanted;
        int startIndex;
        bool found;
        int calls;
    };
    // Looking for 9 from position 2 visits 5, 4 and 9, so three calls. Looking for 5 from position
    // 3 visits only 4 and 9 and fails. A start at or past the end calls nothing and is no error.
    for (const Case& c : {Case{9, 0, true, 2}, Case{9, 2, true, 3}, Case{5, 3, false, 2}, Case{4, 5, false, 0},
                          Case{7, 9, false, 0}}) {
        int calls = 0;
        bool found = ArrayExtensions::Contains(values, [&](int v) { return ++calls, v == c.wanted; }, c.startIndex);
        EXPECT_EQ(found, c.found) << c.wanted << " from " << c.startIndex;
        EXPECT_EQ(calls, c.calls) << c.wanted << " from " << c.startIndex;
    }
    const std::array<int, 4> matchAtOne{0, 1, 0, 0};
    EXPECT_FALSE(ArrayExtensions::Contains(matchAtOne, [](int v) { return v == 1; }, 3));
}

TEST(ArrayExtensionsTest, ForEachWalksFromStartIndexWithOneOrTwoArgumentActions) {
    const Ints five{10, 11, 12, 13, 14};
    struct Case {
        int startIndex;
        Ints values;
        Ints indexes;
    };
    // The index handed to the action is the position in the whole array, so a start of 2 gives 2,
    // 3, 4 and not 0, 1, 2.
    for (const Case& c : {Case{0, {10, 11, 12, 13, 14}, {0, 1, 2, 3, 4}}, Case{2, {12, 13, 14}, {2, 3, 4}},
                          Case{5, {}, {}}, Case{9, {}, {}}}) {
        Ints single, values, indexes;
        ArrayExtensions::ForEach(five, [&](int v) { single.push_back(v); }, c.startIndex);
        ArrayExtensions::ForEach(five, [&](int v, int i) { values.push_back(v), indexes.push_back(i); }, c.startIndex);
        EXPECT_EQ(single, c.values) << "from " << c.startIndex;
        EXPECT_EQ(values, c.values) << "from " << c.startIndex;
        EXPECT_EQ(indexes, c.indexes) << "from " << c.startIndex;
    }

    int plain[3] = {1, 2, 3};
    ArrayExtensions::ForEach(plain, [](int& v) { v *= 2; });
    EXPECT_EQ(plain[2], 6) << "elements are passed by reference";

    Ints reversed, reversedIndexes;
    ArrayExtensions::ForEachReverse(five, [&](int v, int i) { reversed.push_back(v), reversedIndexes.push_back(i); });
    EXPECT_EQ(reversed, (Ints{14, 13, 12, 11, 10}));
    EXPECT_EQ(reversedIndexes, (Ints{4, 3, 2, 1, 0}));
    int calls = 0;
    // With no elements the walk must not begin: an unsigned size of 0 minus one would wrap to a
    // huge position.
    ArrayExtensions::ForEachReverse(Ints{}, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(ArrayExtensionsTest, NullActionsCallNothingAndNegativeStartIndexIsAnArgumentError) {
    const Ints values{1, 2};
    // Calling an empty std::function throws bad_function_call, so the walk has to test the action
    // before using it.
    EXPECT_NO_THROW(ArrayExtensions::ForEach(values, std::function<void(int)>{}));
    EXPECT_NO_THROW(ArrayExtensions::ForEachReverse(values, std::function<void(int, int)>{}));
    void (*none)(int) = nullptr;
    EXPECT_NO_THROW(ArrayExtensions::ForEach(values, none));

    EXPECT_THROW(ArrayExtensions::ForEach(values, [](int) {}, -1), std::invalid_argument);
    EXPECT_THROW(ArrayExtensions::Contains(values, [](int) { return true; }, -1), std::invalid_argument);
    // An empty predicate is an error here, unlike the empty actions above.
    EXPECT_THROW(ArrayExtensions::Contains(values, std::function<bool(int)>{}), std::invalid_argument);

    // A std::list has no index access, so it goes through the sequence form, which rejects an
    // empty action.
    const std::list<int> sequence{1, 2};
    EXPECT_THROW(ArrayExtensions::ForEach(sequence, std::function<void(int)>{}), std::invalid_argument)
        << "the sequence form needs an action";
}

TEST(ArrayExtensionsTest, ListWalkReadsTheCountEachStepAndReverseWalkReadsItOnce) {
    Ints list{0, 1, 2, 3, 4, 5};
    Ints seen;
    // Each visit removes one element from the end. After 0, 1 and 2 have been seen, three elements
    // are left, position 3 is past the end and the walk stops.
    ArrayExtensions::ForEach(list, [&](int v) {
        seen.push_back(v);
        list.pop_back();
    });
    EXPECT_EQ(seen, (Ints{0, 1, 2})) << "removals shorten the walk";

    Ints shrinking{0, 1, 2, 3};
    Ints reversed;
    auto dropTwo = [&](int v) {
        reversed.push_back(v);
        shrinking.erase(shrinking.begin(), shrinking.begin() + 2);
    };
    // The walk starts at position 3, and the action then leaves two elements. Its next position,
    // 2, is out of range, and checked access turns that into an exception instead of a bad read.
    EXPECT_THROW(ArrayExtensions::ForEachReverse(shrinking, dropTwo), std::out_of_range)
        << "position 2 no longer exists";
    EXPECT_EQ(reversed, (Ints{3}));
}

TEST(ArrayExtensionsTest, SequenceForEachVisitsInEnumerationOrder) {
    const std::set<int> ordered{3, 1, 2};
    Ints seen;
    ArrayExtensions::ForEach(ordered, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (Ints{1, 2, 3}));
}

TEST(ArrayExtensionsTest, RandomOperationsOnAnEmptyCollectionAreErrors) {
    const Ints empty;
    // Drawing with repeats needs at least one element, while a unique draw just returns what there
    // is, here nothing.
    EXPECT_THROW(ArrayExtensions::RandomItem(empty), std::out_of_range);
    EXPECT_THROW(ArrayExtensions::RandomItems(empty, 3), std::out_of_range);
    EXPECT_THROW(ArrayExtensions::RandomItems(Ints{1}, -1), std::invalid_argument);
    EXPECT_TRUE(ArrayExtensions::RandomUniqueItems(empty, 3).empty());
    int walked = 0;
    // Adding 1 makes even a stray element of value 0 show in the sum.
    for (int v : ArrayExtensions::Shuffle(empty)) walked += v + 1;
    EXPECT_EQ(walked, 0);
}

TEST(ArrayExtensionsTest, RandomItemsDrawFromTheSharedGeneratorWithRepeats) {
    const Ints four{1, 2, 3, 4};
    Engine::Random::InitState(42);
    const auto items = ArrayExtensions::RandomItems(four, 10);
    ASSERT_EQ(items.size(), 10u);
    for (int v : items) EXPECT_TRUE(ArrayExtensions::Contains(four, v));
    EXPECT_LT(std::set<int>(items.begin(), items.end()).size(), 10u) << "ten draws from four repeat";

    // Resetting the seed must repeat the draws, which holds only if they take their randomness
    // from Engine::Random alone.
    Engine::Random::InitState(42);
    EXPECT_EQ(ArrayExtensions::RandomItems(four, 10), items) << "same seed, same draws";

    std::set<int> picked;
    // The chance that 200 fair draws miss a given position is about 1 in 10^25.
    for (int i = 0; i < 200; ++i) picked.insert(ArrayExtensions::RandomItem(four));
    EXPECT_EQ(picked.size(), 4u) << "every position can be drawn, the last one included";
}

TEST(ArrayExtensionsTest, RandomUniqueItemsGiveEachElementAtMostOnce) {
    const Ints four{1, 2, 3, 4};
    Engine::Random::InitState(7);
    std::set<Ints> orders;
    for (int i = 0; i < 20; ++i) {
        // Asking for 10 from four elements yields four. The order is stored before the sort below,
        // which would wipe it out.
        auto all = ArrayExtensions::RandomUniqueItems(four, 10);
        ASSERT_EQ(all.size(), 4u);
        orders.insert(all);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, four);
    }
    EXPECT_GT(orders.size(), 1u) << "the order is random";

    auto two = ArrayExtensions::RandomUniqueItems(four, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
}

TEST(ArrayExtensionsTest, ShuffleIsDeferredAndDrawsANewOrderAtEachWalk) {
    Ints source{1, 2, 3, 4, 5, 6, 7, 8};
    Engine::Random::InitState(3);
    auto shuffled = ArrayExtensions::Shuffle(source);
    // Added after the Shuffle call, yet expected in the walk: the view refers to the source, which
    // must therefore outlive it.
    source.push_back(9);

    auto walk = [&] {
        Ints out;
        ArrayExtensions::ForEach(shuffled, [&](int v) { out.push_back(v); });
        return out;
    };
    const Ints first = walk();
    const Ints second = walk();
    EXPECT_EQ(first.size(), 9u) << "the source is read when the walk starts";
    EXPECT_NE(first, second);
    Ints sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ArrayExtensionsTest, DistinctByKeepsTheFirstElementOfEachKeyAtEveryWalk) {
    const std::vector<std::string> fruit{"apple", "avocado", "banana", "apricot", "blueberry", "cherry"};
    auto distinct = ArrayExtensions::DistinctBy(fruit, [](const std::string& s) { return s[0]; });
    // The second walk must start with no keys remembered, or it would yield nothing.
    for (int walk = 0; walk < 2; ++walk) {
        std::vector<std::string> out;
        for (const auto& s : distinct) out.push_back(s);
        EXPECT_EQ(out, (std::vector<std::string>{"apple", "banana", "cherry"})) << "walk " << walk;
    }

    // Offers only equality, so seen keys have to be compared one by one; a hash set or ordered set
    // would not compile.
    struct Key {
        int x;
        bool operator==(const Key&) const = default;
    };
    Ints out;
    // Before C++23 the temporary vector is destroyed before the loop body runs, so the view has to
    // own its elements.
    for (int v : ArrayExtensions::DistinctBy(Ints{4, 6, 5, 8, 7}, [](int v) { return Key{v % 2}; })) out.push_back(v);
    EXPECT_EQ(out, (Ints{4, 5})) << "keys without hash or order";
}

} // namespace
