#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "NorvixGames/Patterns/IEvent.h"

namespace NorvixGames::Patterns {

// A list of event handlers; the same handler may be registered more than once.
template <class TEvent>
class EventService {
    static_assert(std::is_base_of_v<IEvent, TEvent>);

public:
    using Handler = std::shared_ptr<TEvent>;

    void RegisterHandler(Handler handler) {
        handlers.push_back(std::move(handler));
        ++handlerCount;
    }

    // Removes the first registration of this handler.
    void UnregisterHandler(const Handler& handler) {
        auto it = std::find(handlers.begin(), handlers.end(), handler);
        if (it == handlers.end()) return;
        handlers.erase(it);
        --handlerCount;
    }

    // Calls action with every handler that is a T, in registration order.
    template <class T>
    void ForEachHandlers(const std::function<void(T&)>& action) {
        for (int i = 0; i < handlerCount; ++i) {
            // Held here so an action that unregisters its handler does not free it mid-call.
            Handler handler = handlers[static_cast<size_t>(i)];
            if (auto* t = dynamic_cast<T*>(handler.get()); t && action) action(*t);
        }
    }

    void RegisterHandlersFromService(const EventService& other) {
        auto source = other.handlers;
        for (auto& handler : source) RegisterHandler(handler);
    }

    void UnregisterHandlersFromService(const EventService& other) {
        auto source = other.handlers;
        for (auto& handler : source) UnregisterHandler(handler);
    }

    int HandlerCount() const { return handlerCount; }
    const std::vector<Handler>& Handlers() const { return handlers; }

private:
    int handlerCount = 0;
    std::vector<Handler> handlers;
};

} // namespace NorvixGames::Patterns
