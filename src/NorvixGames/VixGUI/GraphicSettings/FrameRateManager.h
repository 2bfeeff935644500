/*
 * Ties the frame-rate types to the shared saved-option scheme: FrameRateFamily supplies the key,
 * initial choice and list, and FrameRateManager puts typed names on the inherited Current and
 * SetCurrent.
 */
#pragma once
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/GraphicSettings/FrameRateSettings.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionManager.h"

namespace NorvixGames::VixGUI {

// The pieces of the FrameRate choice for the saved-option scheme.
struct FrameRateFamily {
    using Option = FrameRate;
    using Settings = FrameRateSettings;
    static constexpr const char* SaveKey = "frame_rate";
    // Returns a reference into `settings`, so it is valid only as long as that object.
    static const std::string& InitialKey(const Settings& settings) { return settings.InitialOption; }
    static const std::vector<Option>& Options(const Settings& settings) { return settings.Options; }
};

// The saved frame-rate choice.
class FrameRateManager : public SavedOptionManager<FrameRateFamily> {
public:
    // Can be null, so callers test it, as FrameRateUpdater does.
    static const FrameRate* CurrentFrameRate() { return Current(); }
    static void SetCurrentFrameRate(const FrameRate& option) { SetCurrent(option); }
};

} // namespace NorvixGames::VixGUI
