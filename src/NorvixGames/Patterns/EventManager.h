#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "NorvixGames/Patterns/IEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace NorvixGames::Patterns {

// Process-wide event channel for one event type. Publishers and subscribers never meet: any code
// adds listeners and any code raises. A listener is identified by its object and member function,
// or by the token returned when a callable is added; adding the same one twice gives two entries,
// and removing takes away the last equal entry. The lists live until the runtime ends.
// Main thread only.
template <class T>
    requires std::derived_from<T, IEvent>
class EventManager {
public:
    using Listener = std::function<void(const T&)>;
    // Names one callable added without an object; it knows which list it went to.
    struct Token {
        uint64_t value = 0;
        bool withArgs = false;
        friend bool operator==(const Token&, const Token&) = default;
    };

    template <class C, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*>
    static void AddListener(C* object, M method) { State().listeners.Add(object, method); }

    template <class C, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*, const T&>
    static void AddListener(C* object, M method) { State().listenersWithArgs.Add(object, method); }

    static Token AddListener(std::function<void()> listener) {
        return {State().listeners.Add(std::move(listener)), false};
    }
    static Token AddListener(Listener listener) { return {State().listenersWithArgs.Add(std::move(listener)), true}; }

    template <class C, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*>
    static void RemoveListener(C* object, M method) { State().listeners.Remove(object, method); }

    template <class C, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*, const T&>
    static void RemoveListener(C* object, M method) { State().listenersWithArgs.Remove(object, method); }

    static void RemoveListener(Token token) {
        if (token.withArgs) State().listenersWithArgs.Remove(token.value);
        else State().listeners.Remove(token.value);
    }

    // The no-argument listeners first, then the typed ones, each in the order added. Each list is
    // read when its turn begins. A listener that throws ends the raise; the error reaches the caller.
    static void Raise(const T& eventData) {
        auto& state = State();
        state.listeners.Raise();
        state.listenersWithArgs.Raise(eventData);
    }

private:
    struct Lists {
        Engine::Event<> listeners;
        Engine::Event<const T&> listenersWithArgs;
    };

    static Lists& State() {
        static Lists lists;
        static const bool resetsWithRuntime = [] {
            Engine::Runtime::AddShutdownHook([] {
                lists.listeners.Clear();
                lists.listenersWithArgs.Clear();
            });
            return true;
        }();
        (void)resetsWithRuntime;
        return lists;
    }
};

} // namespace NorvixGames::Patterns
