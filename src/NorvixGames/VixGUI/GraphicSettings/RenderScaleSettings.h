#pragma once
#include <string>
#include <vector>

#include "NorvixGames/EditorToolkit/Attributes/FieldMarks.h"
#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "NorvixGames/VixGUI/GraphicSettings/RenderScale.h"

namespace NorvixGames::VixGUI {

// The render-scale choices, loaded from the resources as "RenderScaleSettings". The initial key is per
// target; this build is the phone target, which reads InitialOptionAndroid.
class RenderScaleSettings : public Patterns::SingletonSettingsAsset<RenderScaleSettings> {
public:
    std::string InitialOption;
    std::string InitialOptionAndroid;
    std::string InitialOptionIOS;
    std::vector<RenderScale> Options;

    ENGINE_FIELDS(InitialOption, InitialOptionAndroid, InitialOptionIOS, Options)
    static const EditorToolkit::Attributes::FieldMarks& EditorMarks();
};

} // namespace NorvixGames::VixGUI
