#pragma once
#include <exception>

namespace NorvixGames::VixGUI {

// A screen lookup found no registered screen of the class asked for.
class UIScreenNotFoundException : public std::exception {
public:
    const char* what() const noexcept override { return "UIScreenNotFoundException"; }
};

} // namespace NorvixGames::VixGUI
