/*
 * Exercises an observable value that calls its listeners, in the order added, when a set changes
 * it. Both setters compare the new value with the stored one first, so an equal value is silent.
 * Listeners are held by token and may set the value again during a notification.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NorvixGames/Patterns/Observer.h"

using namespace NorvixGames::Patterns;

namespace {

TEST(ObserverTest, ChangesNotifyEveryListenerInOrderAndEqualValuesDoNot) {
    Observer<int> score;
    std::vector<std::string> heard;
    score.AddListener([&](const int& v) { heard.push_back("a" + std::to_string(v)); });
    score.AddListener([&](const int& v) { heard.push_back("b" + std::to_string(v)); });

    // A default int observer starts at 0, so this first set is no change.
    score.SetValue(0);
    score.Set(3);
    score.Set(3);
    score.SetValue(4);

    EXPECT_EQ(heard, (std::vector<std::string>{"a3", "b3", "a4", "b4"}));
    EXPECT_EQ(score.Value(), 4);
    int current = score;
    EXPECT_EQ(current, 4);
}

TEST(ObserverTest, EmptyValuesCompareSafely) {
    Observer<std::shared_ptr<int>> target;
    int calls = 0;
    target.AddListener([&](const std::shared_ptr<int>&) { ++calls; });

    // The pointer starts empty, so null equals it; only the later steps to value and back to null
    // count, giving 2.
    target.Set(nullptr);
    EXPECT_EQ(calls, 0);
    auto value = std::make_shared<int>(1);
    target.Set(value);
    target.Set(value);
    target.Set(nullptr);
    EXPECT_EQ(calls, 2);
}

TEST(ObserverTest, RemovedAndEmptyListenersAreNotCalled) {
    Observer<std::string> name("start");
    EXPECT_EQ(name.Value(), "start");
    int calls = 0;
    auto token = name.AddListener([&](const std::string&) { ++calls; });
    // Token 0 stands for a listener that was not added.
    EXPECT_EQ(name.AddListener(nullptr), 0u);

    name.Set("next");
    name.RemoveListener(token);
    name.Set("last");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(name.OnChanged.Count(), 0u);
}

TEST(ObserverTest, ListenersHearTheNewValueEvenWhenOneChangesItAgain) {
    Observer<int> level;
    std::vector<int> heard;
    // Setting 2 inside the round for 1 runs a full inner round first, so the second listener hears
    // 2 and then 1. The outer round still passes 1, although the stored value is already 2.
    level.AddListener([&](const int& v) {
        if (v == 1) level.Set(2);
    });
    level.AddListener([&](const int& v) { heard.push_back(v); });

    level.Set(1);
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
    EXPECT_EQ(level.Value(), 2);
}

} // namespace
