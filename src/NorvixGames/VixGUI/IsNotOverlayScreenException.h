#pragma once
#include <exception>

namespace NorvixGames::VixGUI {

// An overlay unload targeted a screen of the current viewport.
class IsNotOverlayScreenException : public std::exception {
public:
    const char* what() const noexcept override { return "IsNotOverlayScreenException"; }
};

} // namespace NorvixGames::VixGUI
