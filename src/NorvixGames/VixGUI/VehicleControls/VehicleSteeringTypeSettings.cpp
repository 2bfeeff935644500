/*
 * Ties the InitialType field to the key list of VehicleSteeringTypeManager, so the editor can
 * offer existing keys.
 */
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeSettings.h"

#include "NorvixGames/EditorToolkit/Attributes/StringArrayEnum.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeManager.h"

namespace NorvixGames::VixGUI {

const EditorToolkit::Attributes::FieldMarks& VehicleSteeringTypeSettings::EditorMarks() {
    using namespace EditorToolkit::Attributes;
    // One static instance serves all calls. A renamed field or method still compiles here, so the
    // strings must be updated by hand.
    static const FieldMarks marks =
        FieldMarks().Add("InitialType", StringArrayEnum(typeid(VehicleSteeringTypeManager), "GetTypeKeys"));
    return marks;
}

} // namespace NorvixGames::VixGUI
