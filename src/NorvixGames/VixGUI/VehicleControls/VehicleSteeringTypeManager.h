/*
 * Binds the steering types to the same saved-option template as the pedal types. The template
 * reaches the settings through the family struct, and the manager's methods forward straight to
 * the template under steering names, holding nothing of their own.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "NorvixGames/VixGUI/SavedOptions/SavedOptionManager.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeSettings.h"

namespace NorvixGames::VixGUI {

// The pieces of the steering-type choice for the saved-option scheme.
struct VehicleSteeringTypeFamily {
    using Option = VehicleSteeringType;
    using Settings = VehicleSteeringTypeSettings;
    // Must stay distinct from the pedal family's "pedal_type" for the two choices to be kept
    // separately.
    static constexpr const char* SaveKey = "steering_type";
    static const std::string& InitialKey(const Settings& settings) { return settings.InitialType; }
    // Hands out the settings' own list, not a copy, so changing that list can invalidate pointers
    // to its elements.
    static const std::vector<Option>& Options(const Settings& settings) { return settings.Types; }
};

// The saved steering-type choice.
class VehicleSteeringTypeManager : public SavedOptionManager<VehicleSteeringTypeFamily> {
public:
    static const VehicleSteeringType* CurrentType() { return Current(); }
    static void SetCurrentType(const VehicleSteeringType& type) { SetCurrent(type); }
    static const VehicleSteeringType* GetType(std::string_view key) { return GetOption(key); }
    static const std::vector<VehicleSteeringType>& GetTypes() { return GetOptions(); }
    // Looked up by its name from the string in VehicleSteeringTypeSettings::EditorMarks; rename
    // both together.
    static std::vector<std::string> GetTypeKeys() { return GetOptionKeys(); }
};

} // namespace NorvixGames::VixGUI
