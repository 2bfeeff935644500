/*
 * Holds the data behind the pedal-type choice, which VehiclePedalTypeFamily reads for the manager.
 */
#pragma once
#include <string>
#include <vector>

#include "NorvixGames/EditorToolkit/Attributes/FieldMarks.h"
#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalType.h"

namespace NorvixGames::VixGUI {

// The pedal types, loaded from the resources as "VehiclePedalTypeSettings".
class VehiclePedalTypeSettings : public Patterns::SingletonSettingsAsset<VehiclePedalTypeSettings> {
public:
    // A key rather than an index, so reordering Types does not change which type it names.
    // EditorMarks refers to this field by its name in a string.
    std::string InitialType;
    std::vector<VehiclePedalType> Types;

    ENGINE_FIELDS(InitialType, Types)
    static const EditorToolkit::Attributes::FieldMarks& EditorMarks();
};

} // namespace NorvixGames::VixGUI
