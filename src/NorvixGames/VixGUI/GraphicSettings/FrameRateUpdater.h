#pragma once
#include "NorvixGames/VixGUI/GraphicSettings/FrameRateManager.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionUpdater.h"

namespace NorvixGames::VixGUI {

// Applies the saved frame rate to the engine's target frame rate (start-up hook after the first
// scene).
class FrameRateUpdater : public SavedOptionUpdater<FrameRateUpdater, FrameRateManager> {
public:
    static void UpdateFrameRate();
    // 0 inside the editor when the settings disable it; else the current option's limit; without
    // a current option the engine's target stays as it is.
    static int GetFrameRateLimit();

private:
    friend class SavedOptionUpdater<FrameRateUpdater, FrameRateManager>;
    static void Apply() { UpdateFrameRate(); }
};

} // namespace NorvixGames::VixGUI
