#pragma once
#include <concepts>

namespace NorvixGames::Utilities {

// What IsReached reads of a navigation agent.
template <class Agent>
concept NavigationAgent = requires(const Agent& agent) {
    { agent.PathPending() } -> std::convertible_to<bool>;
    { agent.RemainingDistance() } -> std::convertible_to<float>;
    { agent.StoppingDistance() } -> std::convertible_to<float>;
};

class AIExtensions {
public:
    // No path pending and closer to the destination than the stopping distance.
    template <NavigationAgent Agent>
    static bool IsReached(const Agent* agent) {
        return !agent->PathPending() && agent->RemainingDistance() < agent->StoppingDistance();
    }
};

} // namespace NorvixGames::Utilities
