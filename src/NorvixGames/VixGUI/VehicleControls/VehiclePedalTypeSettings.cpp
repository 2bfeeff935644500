/*
 * Marks InitialType as a choice among the keys that VehiclePedalTypeManager::GetTypeKeys returns.
 */
#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalTypeSettings.h"

#include "NorvixGames/EditorToolkit/Attributes/StringArrayEnum.h"
#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalTypeManager.h"

namespace NorvixGames::VixGUI {

const EditorToolkit::Attributes::FieldMarks& VehiclePedalTypeSettings::EditorMarks() {
    using namespace EditorToolkit::Attributes;
    // Built at the first call and shared by later ones. The compiler does not check the field and
    // method names in the strings.
    static const FieldMarks marks =
        FieldMarks().Add("InitialType", StringArrayEnum(typeid(VehiclePedalTypeManager), "GetTypeKeys"));
    return marks;
}

} // namespace NorvixGames::VixGUI
