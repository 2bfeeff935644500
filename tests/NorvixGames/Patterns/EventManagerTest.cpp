/*
 * Checks a static event dispatcher that keeps separate listeners for each event type. Plain
 * listeners take no argument and run before typed ones, which receive the event. Listeners write
 * their names to a shared log, and the tests compare that log after each raise to check order,
 * removal, changes made during a raise, exceptions and lifetime.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "NorvixGames/Patterns/EventManager.h"
#include "TestSupport/RuntimeTest.h"

using namespace NorvixGames::Patterns;

namespace {

struct PingEvent : IEvent {
    int value = 0;
};
struct OtherEvent : IEvent {};

using Log = std::vector<std::string>;

struct Listener {
    Log* log;
    std::string name;
    void OnEvent() { log->push_back(name); }
    void OnPing(const PingEvent& e) { log->push_back(name + ":" + std::to_string(e.value)); }
    void Fail() {
        log->push_back(name);
        throw std::runtime_error("listener failed");
    }
};

class EventManagerTest : public TestSupport::RuntimeTest {
protected:
    using Ping = EventManager<PingEvent>;
    Log log;
    Listener a{&log, "A"}, b{&log, "B"}, c{&log, "C"};

    // Returns the entries and leaves the log empty, so each raise is compared on its own.
    Log RaiseAndTake(int value = 1) {
        PingEvent e;
        e.value = value;
        Ping::Raise(e);
        return std::exchange(log, {});
    }
};

TEST_F(EventManagerTest, PlainListenersRunFirstThenTypedOnesEachInOrderAdded) {
    EXPECT_TRUE(RaiseAndTake().empty());
    // Added first but typed, so it still runs after both plain listeners.
    Ping::AddListener(&c, &Listener::OnPing);
    Ping::AddListener(&a, &Listener::OnEvent);
    Ping::AddListener([this](const PingEvent& e) { log.push_back("D:" + std::to_string(e.value)); });
    Ping::AddListener(&b, &Listener::OnEvent);
    EXPECT_EQ(RaiseAndTake(7), (Log{"A", "B", "C:7", "D:7"}));
}

TEST_F(EventManagerTest, DuplicatesRunTwiceAndRemovalTakesTheLastEqualEntry) {
    Ping::AddListener(&a, &Listener::OnEvent);
    Ping::AddListener(&b, &Listener::OnEvent);
    Ping::AddListener(&a, &Listener::OnEvent);
    EXPECT_EQ(RaiseAndTake(), (Log{"A", "B", "A"}));

    // Taking the first equal entry instead would leave B, A.
    Ping::RemoveListener(&a, &Listener::OnEvent);
    EXPECT_EQ(RaiseAndTake(), (Log{"A", "B"})) << "the later A went";

    Ping::RemoveListener(&c, &Listener::OnEvent);
    // `a` is registered with OnEvent; the same object with another method is not an equal entry.
    Ping::RemoveListener(&a, &Listener::OnPing);
    EXPECT_EQ(RaiseAndTake(), (Log{"A", "B"})) << "removing what was never added does nothing";

    // Lambdas cannot be compared for equality, so they are removed through the token returned
    // here. Whether the lambda takes the event decides which list it joins.
    auto token = Ping::AddListener([this] { log.push_back("T"); });
    auto typedToken = Ping::AddListener([this](const PingEvent&) { log.push_back("U"); });
    EXPECT_EQ(RaiseAndTake(), (Log{"A", "B", "T", "U"}));
    Ping::RemoveListener(token);
    Ping::RemoveListener(typedToken);
    EXPECT_EQ(RaiseAndTake(), (Log{"A", "B"}));
}

TEST_F(EventManagerTest, EachListIsReadWhenItsTurnBegins) {
    Ping::AddListener([this] {
        log.push_back("adder");
        Ping::AddListener(&a, &Listener::OnEvent);
        // `b` still runs in this raise because the plain list was fixed when its turn began. The
        // typed list has not started yet, so the listener added next is included.
        Ping::RemoveListener(&b, &Listener::OnEvent);
        Ping::AddListener(&c, &Listener::OnPing);
    });
    Ping::AddListener(&b, &Listener::OnEvent);
    EXPECT_EQ(RaiseAndTake(), (Log{"adder", "B", "C:1"}))
        << "changes to the running list wait for the next raise; the typed list already sees C";
}

TEST_F(EventManagerTest, AThrowingListenerEndsTheRaiseAndReachesTheCaller) {
    Ping::AddListener(&a, &Listener::OnEvent);
    Ping::AddListener(&b, &Listener::Fail);
    Ping::AddListener(&a, &Listener::OnEvent);
    Ping::AddListener(&c, &Listener::OnPing);
    // Raised directly because an exception would skip the return in RaiseAndTake. The log then
    // shows that neither the second A nor the typed C ran after the failure.
    EXPECT_THROW(Ping::Raise(PingEvent{}), std::runtime_error);
    EXPECT_EQ(log, (Log{"A", "B"}));
}

TEST_F(EventManagerTest, EventTypesAreIndependentAndListenersEndWithTheRuntime) {
    Ping::AddListener(&a, &Listener::OnEvent);
    EventManager<OtherEvent>::Raise(OtherEvent{});
    EXPECT_TRUE(log.empty());

    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    EXPECT_TRUE(RaiseAndTake().empty());
}

} // namespace
