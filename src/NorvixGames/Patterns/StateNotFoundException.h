#pragma once
#include <exception>

namespace NorvixGames::Patterns {

// No state of the requested type is in a machine's state array.
class StateNotFoundException : public std::exception {
public:
    const char* what() const noexcept override { return "StateNotFoundException"; }
};

} // namespace NorvixGames::Patterns
