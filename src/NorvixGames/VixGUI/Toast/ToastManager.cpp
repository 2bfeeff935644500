/*
 * Holds one static list of enabled panels, newest first, and hands each toast to the front one.
 * Panels add and remove themselves as they are enabled and disabled, so game code needs no panel
 * reference.
 */
#include "NorvixGames/VixGUI/Toast/ToastManager.h"

#include <algorithm>

#include "NorvixGames/DebugPro/Debugger.h"
#include "NorvixGames/VixGUI/Toast/ToastMessagePanel.h"
#include "engine/core/Runtime.h"

namespace NorvixGames::VixGUI {

std::vector<Engine::Ref<ToastMessagePanel>>& ToastManager::ToastPanels() {
    static std::vector<Engine::Ref<ToastMessagePanel>> panels;
    // A static initializer runs once, so the hook is added on the first call only; it empties the
    // list at shutdown.
    static const bool reset = [] {
        Engine::Runtime::AddShutdownHook([] { panels.clear(); });
        return true;
    }();
    (void)reset;
    return panels;
}

void ToastManager::RegisterPanel(ToastMessagePanel* panel) {
    auto& panels = ToastPanels();
    // Enabling A and then B gives the order B, A; once B is disabled, A receives the toasts again.
    panels.insert(panels.begin(), Engine::Ref<ToastMessagePanel>(panel));
}

void ToastManager::UnregisterPanel(ToastMessagePanel* panel) {
    auto& panels = ToastPanels();
    std::erase_if(panels, [panel](const auto& p) { return !p || p.Get() == panel; });
}

void ToastManager::ShowMessage(const std::string& message, float duration) {
    auto& panels = ToastPanels();
    // Entries whose panel is gone are dropped first, so that front() below refers to a living
    // panel.
    std::erase_if(panels, [](const auto& p) { return !p; });
    if (panels.empty()) {
        DebugPro::Debugger::Console()
            .Append("Toast message not showing because any toast panel not found:" + message)
            .PrintError();
        return;
    }
    panels.front()->ShowMessage(message, duration);
}

} // namespace NorvixGames::VixGUI
