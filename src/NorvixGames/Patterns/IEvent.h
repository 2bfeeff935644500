#pragma once

namespace NorvixGames::Patterns {

// Marker base of every event type carried by EventManager<T> and EventService<T>.
class IEvent {
public:
    virtual ~IEvent() = default;
};

} // namespace NorvixGames::Patterns
