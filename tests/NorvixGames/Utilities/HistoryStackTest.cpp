/*
 * Checks a bounded last-in, first-out stack at its limits: overflow, duplicates, empty pops, and
 * zero or negative capacity.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "NorvixGames/Utilities/HistoryStack.h"

using NorvixGames::Utilities::HistoryStack;

namespace {

TEST(HistoryStackTest, KeepsTheNewestEntriesUpToCapacityAndPopsNewestFirst) {
    HistoryStack<int> stack(20);
    for (int i = 1; i <= 25; ++i) stack.Push(i);
    int item = 0;
    // Pushing 25 values into 20 places drops the oldest five, 1 to 5, so the pops run from 25 down
    // to 6.
    for (int expected = 25; expected >= 6; --expected) {
        ASSERT_TRUE(stack.TryPop(item));
        EXPECT_EQ(item, expected);
    }
    EXPECT_FALSE(stack.TryPop(item));
    EXPECT_EQ(item, 0) << "an empty pop yields the empty value";
}

TEST(HistoryStackTest, DuplicatesAreStoredAndCapacityZeroKeepsNothing) {
    HistoryStack<std::string> stack(3);
    stack.Push("a");
    stack.Push("a");
    std::string item;
    EXPECT_TRUE(stack.TryPop(item));
    EXPECT_TRUE(stack.TryPop(item));
    EXPECT_EQ(item, "a");
    EXPECT_FALSE(stack.TryPop(item));
    EXPECT_EQ(item, "");

    HistoryStack<int> none(0);
    // Pushing with no capacity is accepted without an exception, and the value is simply not kept.
    none.Push(1);
    int value = 5;
    EXPECT_FALSE(none.TryPop(value));

    EXPECT_THROW(HistoryStack<int>(-1), std::invalid_argument);
}

} // namespace
