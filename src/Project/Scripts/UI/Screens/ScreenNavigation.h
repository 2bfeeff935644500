#pragma once
#include "NorvixGames/VixGUI/ViewportManager.h"

namespace Project {

// How every game screen opens another and hears the back key.
class ScreenNavigation {
public:
    static constexpr const char* BackButton = "Pause";

    // A viewport of that screen alone, the current one recorded for going back.
    template <class T>
    static void Open() {
        NorvixGames::VixGUI::ViewportManager::ChangeViewport(NorvixGames::VixGUI::Viewport::Create<T>(0), true);
    }
    // The touch-input layer's back button went down in this frame, and no screen took it yet.
    static bool BackKeyDown();
    // The same for the engine's own input manager.
    static bool EngineBackKeyDown();

private:
    static bool Take(bool down);
};

} // namespace Project
