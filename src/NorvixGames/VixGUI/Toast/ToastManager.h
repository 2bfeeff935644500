#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace NorvixGames::VixGUI {

class ToastMessagePanel;

// Sends each toast to the panel enabled last; the entry point for game code.
class ToastManager {
public:
    static void RegisterPanel(ToastMessagePanel* panel);
    static void UnregisterPanel(ToastMessagePanel* panel);
    // Without an enabled panel, an error entry and nothing shown.
    static void ShowMessage(const std::string& message, float duration);
    // Most recently enabled first.
    static std::vector<Engine::Ref<ToastMessagePanel>>& ToastPanels();
};

} // namespace NorvixGames::VixGUI
