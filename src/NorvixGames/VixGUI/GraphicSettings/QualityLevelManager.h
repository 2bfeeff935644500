#pragma once
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/GraphicSettings/QualityLevelSettings.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionManager.h"

namespace NorvixGames::VixGUI {

// The pieces of the QualityLevel choice for the saved-option scheme.
struct QualityLevelFamily {
    using Option = QualityLevel;
    using Settings = QualityLevelSettings;
    static constexpr const char* SaveKey = "quality_level";
    // The phone target reads its own initial key.
    static const std::string& InitialKey(const Settings& settings) { return settings.InitialOptionAndroid; }
    static const std::vector<Option>& Options(const Settings& settings) { return settings.Options; }
};

// The saved quality-level choice.
class QualityLevelManager : public SavedOptionManager<QualityLevelFamily> {
public:
    static const QualityLevel* CurrentQualityLevel() { return Current(); }
    static void SetCurrentQualityLevel(const QualityLevel& option) { SetCurrent(option); }
};

} // namespace NorvixGames::VixGUI
