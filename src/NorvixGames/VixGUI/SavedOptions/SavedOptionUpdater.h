#pragma once
#include "engine/core/Event.h"

namespace NorvixGames::VixGUI {

// A static updater that applies a manager's current option to the engine at start and after
// every change. Derived names the step with `static void Apply()`, reachable from this base.
template <class Derived, class Manager>
class SavedOptionUpdater {
public:
    // Start-up hook: follows the manager's changes (registered once) and applies the option now.
    static void Initialize() {
        auto& change = Manager::OnChange();
        change.Remove(token);
        token = change.Add([] { Derived::Apply(); });
        Derived::Apply();
    }

private:
    static inline Engine::Event<>::Token token = 0;
};

} // namespace NorvixGames::VixGUI
