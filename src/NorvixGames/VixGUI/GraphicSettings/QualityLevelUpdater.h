#pragma once
#include "NorvixGames/VixGUI/GraphicSettings/QualityLevelManager.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionUpdater.h"

namespace NorvixGames::VixGUI {

// Applies the saved quality level to the engine (start-up hook after the first scene).
class QualityLevelUpdater : public SavedOptionUpdater<QualityLevelUpdater, QualityLevelManager> {
public:
    // Without a current option the engine's level stays as it is.
    static void UpdateQualityLevel();

private:
    friend class SavedOptionUpdater<QualityLevelUpdater, QualityLevelManager>;
    static void Apply() { UpdateQualityLevel(); }
};

} // namespace NorvixGames::VixGUI
