/*
 * Exercises two kinds of listener list: Event, with handlers known by object and method or by
 * token, and NoticeList, with persistent and runtime listeners. Handlers append to a vector or
 * bump a counter, so both the calls made and their order can be compared. The later tests use the
 * runtime fixture, because they need real engine objects whose destruction the lists must notice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Event.h"

using namespace Engine;

namespace {

// On encodes who was called and with what: id 2 and value 1 give 201. Other records only the
// negated value.
struct Listener {
    std::vector<int>* seen;
    int id;
    void On(int v) { seen->push_back(id * 100 + v); }
    void Other(int v) { seen->push_back(-v); }
};

TEST(EventTest, MemberHandlersHaveIdentityAndRemoveTheLastEqualEntry) {
    std::vector<int> seen;
    Listener a{&seen, 1}, b{&seen, 2};
    Event<int> event;
    event.Add(&a, &Listener::On);
    event.Add(&b, &Listener::On);
    event.Add(&a, &Listener::On);
    event.Add(&a, &Listener::Other);
    event.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{101, 201, 101, -1}));

    seen.clear();
    // Object a subscribed On twice, and the later entry goes. The order left is a, b, Other,
    // giving 102, 202, -2; dropping the first entry would give 202, 102, -2.
    event.Remove(&a, &Listener::On);
    event.Remove(&b, &Listener::Other); // not subscribed: nothing happens
    event.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{102, 202, -2}));
    EXPECT_TRUE(event.Contains(&a, &Listener::On));
    EXPECT_FALSE(event.Contains(&b, &Listener::Other));
}

TEST(EventTest, TokensIdentifyLambdas) {
    int calls = 0;
    Event<> event;
    auto first = event.Add([&] { calls += 1; });
    event.Add([&] { calls += 10; });
    event.Remove(first);
    event();
    EXPECT_EQ(calls, 10);
}

TEST(EventTest, RaisingUsesASnapshot) {
    Event<> event;
    std::vector<std::string> seen;
    // Declared before the first handler, which captures it by reference and reads it only when
    // raised, after the real token has been stored.
    Event<>::Token second = 0;
    event.Add([&] {
        seen.push_back("first");
        event.Remove(second);
        event.Add([&] { seen.push_back("added"); });
    });
    second = event.Add([&] { seen.push_back("second"); });
    event.Raise();
    // The second handler still runs although it was removed mid-raise, and the added one waits for
    // the next raise.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    seen.clear();
    // The first handler adds yet another listener here, but this raise sees only the single one
    // added last time.
    event.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, ACopiedEventHasNoListeners) {
    Event<> event;
    event.Add([] {});
    Event<> copy = event;
    EXPECT_EQ(copy.Count(), 0u);
    EXPECT_EQ(event.Count(), 1u);
}

class NoticeListTest : public TestSupport::RuntimeTest {};

struct Target : Behaviour {
    int hits = 0;
    void Hit() { ++hits; }
};

TEST_F(NoticeListTest, PersistentEntriesSkipDestroyedTargetsAndRuntimeListenersFollow) {
    auto* alive = Make("a")->AddComponent<Target>();
    auto* doomed = Make("b")->AddComponent<Target>();
    NoticeList<> notice;
    std::vector<std::string> order;
    notice.AddPersistentListener(alive, &Target::Hit);
    notice.AddPersistentListener(doomed, &Target::Hit);
    notice.AddListener([&] { order.push_back("runtime"); });
    Object::Destroy(doomed->GetSceneObject());
    // Destroy is deferred, so a frame has to end before the target counts as gone.
    Step();
    notice.Invoke();
    EXPECT_EQ(alive->hits, 1);
    EXPECT_EQ(order.size(), 1u);
}

struct Interested {
    virtual ~Interested() = default;
    virtual void Heard(int) = 0;
};

// Interested is not an engine type. Subscribing through that base checks that the event still
// recognises the engine object behind the pointer.
struct Subscriber : Behaviour, Interested {
    std::vector<int>* seen = nullptr;
    void On(int v) { seen->push_back(v); }
    void Heard(int v) override { seen->push_back(-v); }
};

class EventLifetimeTest : public TestSupport::RuntimeTest {};

TEST_F(EventLifetimeTest, AGoneEngineObjectsHandlersAreSkippedAndDropped) {
    std::vector<int> seen;
    auto* doomed = Make("doomed")->AddComponent<Subscriber>();
    auto* kept = Make("kept")->AddComponent<Subscriber>();
    doomed->seen = kept->seen = &seen;
    Event<int> event;
    event.Add(doomed, &Subscriber::On);
    event.Add(static_cast<Interested*>(doomed), &Interested::Heard);
    event.Add(kept, &Subscriber::On);
    event.Add(doomed, &Subscriber::On);
    Object::Destroy(doomed->GetSceneObject());
    Step();
    Step(); // the object's memory is freed by now: a raw call would read freed memory

    event.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{3}));
    // Raising also drops the three entries of the destroyed object, so the count falls from four
    // to one.
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_TRUE(event.Contains(kept, &Subscriber::On));
}

TEST_F(EventLifetimeTest, AnObjectDestroyedByAnEarlierHandlerIsSkippedInTheSameRaise) {
    std::vector<int> seen;
    auto* victim = Make("victim")->AddComponent<Subscriber>();
    victim->seen = &seen;
    Event<int> event;
    // DestroyImmediate takes effect during the raise, so liveness must be checked just before each
    // call and not once at the start.
    event.Add([&](int) { Object::DestroyImmediate(victim->GetSceneObject()); });
    event.Add(victim, &Subscriber::On);
    event.Raise(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(event.Count(), 1u);
}

} // namespace
