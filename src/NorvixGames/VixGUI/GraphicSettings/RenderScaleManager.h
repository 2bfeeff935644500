#pragma once
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/GraphicSettings/RenderScaleSettings.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionManager.h"

namespace NorvixGames::VixGUI {

// The pieces of the RenderScale choice for the saved-option scheme.
struct RenderScaleFamily {
    using Option = RenderScale;
    using Settings = RenderScaleSettings;
    static constexpr const char* SaveKey = "render_scale";
    // The phone target reads its own initial key.
    static const std::string& InitialKey(const Settings& settings) { return settings.InitialOptionAndroid; }
    static const std::vector<Option>& Options(const Settings& settings) { return settings.Options; }
};

// The saved render-scale choice.
class RenderScaleManager : public SavedOptionManager<RenderScaleFamily> {
public:
    static const RenderScale* CurrentRenderScale() { return Current(); }
    static void SetCurrentRenderScale(const RenderScale& option) { SetCurrent(option); }
};

} // namespace NorvixGames::VixGUI
