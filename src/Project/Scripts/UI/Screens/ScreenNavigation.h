#pragma once
#include "NorvixGames/VixGUI/ViewportManager.h"

namespace Project {

// How every game screen opens another and hears the back key.
class ScreenNavigation {
public:
    static constexpr const char* BackButton = "Pause";
    // The menus' own back action (the controller's B), which the game never reads.
    static constexpr const char* CancelButton = "Cancel";

    // A viewport of that screen alone, the current one recorded for going back.
    template <class T>
    static void Open() {
        NorvixGames::VixGUI::ViewportManager::ChangeViewport(NorvixGames::VixGUI::Viewport::Create<T>(0), true);
    }
    // The touch-input layer's back or cancel button went down in this frame, and no screen took
    // it yet.
    static bool BackKeyDown();
    // The same with the engine's own input manager's back button.
    static bool EngineBackKeyDown();
    // Only the back button: the play screen's pause key, whose cancel button is the game's.
    static bool PauseKeyDown();

private:
    static bool Take(bool down);
};

} // namespace Project
