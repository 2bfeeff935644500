#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What a menu or dialog covers takes no keys or controller: while the UI is covered, the
// touch-input layer's buttons read released, its axes 0 and its keys up, except the actions the
// menus themselves use. The gate stays shut for the rest of the frame in which it opens, so the
// press that closed a menu does not also reach the game.
class InputGate {
public:
    // Set by the UI as canvases that block input below them come and go.
    static void SetCovered(bool covered);
    // Covered now, or at some moment of this frame.
    static bool IsCovered();
    // Whether a read of the action is held back now.
    static bool Blocks(std::string_view action);

    // Actions that stay readable under a menu (navigation, submit, back).
    static void AllowWhileCovered(std::string_view action);
    static const std::vector<std::string>& AllowedWhileCovered();
};

} // namespace Engine
