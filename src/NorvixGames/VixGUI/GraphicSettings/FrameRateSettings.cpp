/*
 * Marks InitialOption for the editor as a pick from FrameRateManager's option keys.
 */
#include "NorvixGames/VixGUI/GraphicSettings/FrameRateSettings.h"

#include "NorvixGames/EditorToolkit/Attributes/StringArrayEnum.h"
#include "NorvixGames/VixGUI/GraphicSettings/FrameRateManager.h"

namespace NorvixGames::VixGUI {

const EditorToolkit::Attributes::FieldMarks& FrameRateSettings::EditorMarks() {
    using namespace EditorToolkit::Attributes;
    // Built on the first call, then shared. The names are strings, so renaming the field means
    // changing it here.
    static const FieldMarks marks =
        FieldMarks().Add("InitialOption", StringArrayEnum(typeid(FrameRateManager), "GetOptionKeys"));
    return marks;
}

} // namespace NorvixGames::VixGUI
