#pragma once
#include <string>
#include <vector>

#include "NorvixGames/EditorToolkit/Attributes/FieldMarks.h"
#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "NorvixGames/VixGUI/GraphicSettings/FrameRate.h"

namespace NorvixGames::VixGUI {

// The frame-rate choices, loaded from the resources as "FrameRateSettings".
class FrameRateSettings : public Patterns::SingletonSettingsAsset<FrameRateSettings> {
public:
    // Inside the editor the frame rate is left to the platform.
    bool DisableOnEditor = false;
    std::string InitialOption;
    std::vector<FrameRate> Options;

    ENGINE_FIELDS(DisableOnEditor, InitialOption, Options)
    static const EditorToolkit::Attributes::FieldMarks& EditorMarks();
};

} // namespace NorvixGames::VixGUI
