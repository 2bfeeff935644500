#pragma once
#include <string>
#include <vector>

#include "NorvixGames/EditorToolkit/Attributes/FieldMarks.h"
#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "NorvixGames/VixGUI/GraphicSettings/QualityLevel.h"

namespace NorvixGames::VixGUI {

// The quality choices, loaded from the resources as "QualityLevelSettings". The initial key is per
// target; this build is the phone target, which reads InitialOptionAndroid.
class QualityLevelSettings : public Patterns::SingletonSettingsAsset<QualityLevelSettings> {
public:
    std::string InitialOption;
    std::string InitialOptionAndroid;
    std::string InitialOptionIOS;
    std::vector<QualityLevel> Options;

    ENGINE_FIELDS(InitialOption, InitialOptionAndroid, InitialOptionIOS, Options)
    static const EditorToolkit::Attributes::FieldMarks& EditorMarks();
};

} // namespace NorvixGames::VixGUI
