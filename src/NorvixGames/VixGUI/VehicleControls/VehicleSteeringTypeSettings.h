/*
 * Holds the data behind the steering-type choice; VehicleSteeringTypeFamily passes both fields on
 * to the manager.
 */
#pragma once
#include <string>
#include <vector>

#include "NorvixGames/EditorToolkit/Attributes/FieldMarks.h"
#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringType.h"

namespace NorvixGames::VixGUI {

// The steering types, loaded from the resources as "VehicleSteeringTypeSettings".
class VehicleSteeringTypeSettings : public Patterns::SingletonSettingsAsset<VehicleSteeringTypeSettings> {
public:
    // Names a type by its key, so it has to be changed along with that key in Types. EditorMarks
    // refers to this field in a string.
    std::string InitialType;
    std::vector<VehicleSteeringType> Types;

    ENGINE_FIELDS(InitialType, Types)
    static const EditorToolkit::Attributes::FieldMarks& EditorMarks();
};

} // namespace NorvixGames::VixGUI
