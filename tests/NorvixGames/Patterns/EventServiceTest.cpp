/*
 * Exercises an event service through its list of shared handlers, which keeps registration order
 * and allows repeats. Handlers go in through registration or a copy from another service, and come
 * out one entry at a time. Walking the list by handler type, as Names does, shows which entries
 * remain and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NorvixGames/Patterns/EventService.h"

using namespace NorvixGames::Patterns;

namespace {

struct DamageEvent : IEvent {
    explicit DamageEvent(std::string name) : name(std::move(name)) {}
    std::string name;
};
struct LoudDamageEvent : DamageEvent {
    using DamageEvent::DamageEvent;
};

std::vector<std::string> Names(EventService<DamageEvent>& service) {
    std::vector<std::string> names;
    service.ForEachHandlers<DamageEvent>([&](DamageEvent& e) { names.push_back(e.name); });
    return names;
}

TEST(EventServiceTest, DuplicatesCountAndUnregisterRemovesTheFirstOnly) {
    EventService<DamageEvent> service;
    auto a = std::make_shared<DamageEvent>("a");
    auto b = std::make_shared<DamageEvent>("b");
    service.RegisterHandler(a);
    service.RegisterHandler(b);
    service.RegisterHandler(a);
    EXPECT_EQ(service.HandlerCount(), 3);

    // With a, b, a registered, dropping the front entry leaves b, a; dropping the last one would
    // leave a, b.
    service.UnregisterHandler(a);
    EXPECT_EQ(Names(service), (std::vector<std::string>{"b", "a"}));
    // An equal name is not enough: handlers match by identity, so this new object removes nothing.
    service.UnregisterHandler(std::make_shared<DamageEvent>("a"));
    EXPECT_EQ(service.HandlerCount(), 2);
}

TEST(EventServiceTest, ForEachVisitsOnlyHandlersOfTheAskedType) {
    EventService<DamageEvent> service;
    service.RegisterHandler(std::make_shared<DamageEvent>("quiet"));
    service.RegisterHandler(std::make_shared<LoudDamageEvent>("loud"));

    std::vector<std::string> loud;
    service.ForEachHandlers<LoudDamageEvent>([&](LoudDamageEvent& e) { loud.push_back(e.name); });
    EXPECT_EQ(loud, std::vector<std::string>{"loud"});
    EXPECT_NO_THROW(service.ForEachHandlers<DamageEvent>(nullptr));
}

TEST(EventServiceTest, ActionMayUnregisterWhileWalking) {
    EventService<DamageEvent> service;
    for (auto n : {"a", "b", "c"}) service.RegisterHandler(std::make_shared<DamageEvent>(n));
    std::vector<std::string> seen;
    // The list shrinks from a, b, c to a, b while a is visited, then to a while b is visited, so c
    // is never reached. The name is stored before the unregister because the second call removes
    // the very handler that e refers to.
    service.ForEachHandlers<DamageEvent>([&](DamageEvent& e) {
        seen.push_back(e.name);
        service.UnregisterHandler(service.Handlers().back());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(service.HandlerCount(), 1);
}

TEST(EventServiceTest, CopiesHandlersFromAnotherServiceOrItself) {
    EventService<DamageEvent> source, target;
    auto a = std::make_shared<DamageEvent>("a");
    auto b = std::make_shared<DamageEvent>("b");
    source.RegisterHandler(a);
    source.RegisterHandler(b);

    target.RegisterHandlersFromService(source);
    EXPECT_EQ(Names(target), (std::vector<std::string>{"a", "b"}));
    // Source and target are the same list here, so the copy has to stop at the two entries present
    // at the start.
    target.RegisterHandlersFromService(target);
    EXPECT_EQ(Names(target), (std::vector<std::string>{"a", "b", "a", "b"}));

    // One entry goes for each source handler: a, b, a, b becomes b, a, b and then a, b.
    target.UnregisterHandlersFromService(source);
    EXPECT_EQ(Names(target), (std::vector<std::string>{"a", "b"}));
    target.UnregisterHandlersFromService(target);
    EXPECT_EQ(target.HandlerCount(), 0);
}

} // namespace
