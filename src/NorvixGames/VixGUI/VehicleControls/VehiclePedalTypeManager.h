/*
 * Binds the pedal types to the shared saved-option template. The family struct tells the template
 * which types, key and settings fields to use, and the manager renames the template's calls in
 * pedal terms without adding state or logic.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "NorvixGames/VixGUI/SavedOptions/SavedOptionManager.h"
#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalTypeSettings.h"

namespace NorvixGames::VixGUI {

// The pieces of the pedal-type choice for the saved-option scheme.
struct VehiclePedalTypeFamily {
    using Option = VehiclePedalType;
    using Settings = VehiclePedalTypeSettings;
    // Differs from the steering family's key, which keeps the two choices apart.
    static constexpr const char* SaveKey = "pedal_type";
    static const std::string& InitialKey(const Settings& settings) { return settings.InitialType; }
    // Returns a reference into the settings object, so it is valid only as long as that object and
    // its list are.
    static const std::vector<Option>& Options(const Settings& settings) { return settings.Types; }
};

// The saved pedal-type choice.
class VehiclePedalTypeManager : public SavedOptionManager<VehiclePedalTypeFamily> {
public:
    static const VehiclePedalType* CurrentType() { return Current(); }
    static void SetCurrentType(const VehiclePedalType& type) { SetCurrent(type); }
    static const VehiclePedalType* GetType(std::string_view key) { return GetOption(key); }
    static const std::vector<VehiclePedalType>& GetTypes() { return GetOptions(); }
    // VehiclePedalTypeSettings::EditorMarks names this method in a string, so a rename must be
    // made there too.
    static std::vector<std::string> GetTypeKeys() { return GetOptionKeys(); }
};

} // namespace NorvixGames::VixGUI
