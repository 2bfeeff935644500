/*
 * Marks the three initial keys for the editor as picks from RenderScaleManager's option keys.
 */
#include "NorvixGames/VixGUI/GraphicSettings/RenderScaleSettings.h"

#include "NorvixGames/EditorToolkit/Attributes/StringArrayEnum.h"
#include "NorvixGames/VixGUI/GraphicSettings/RenderScaleManager.h"

namespace NorvixGames::VixGUI {

const EditorToolkit::Attributes::FieldMarks& RenderScaleSettings::EditorMarks() {
    using namespace EditorToolkit::Attributes;
    // Built on the first call, then shared. Each name must match a field of the settings class
    // exactly; being strings, they do not follow a rename of the field or of the key method.
    static const FieldMarks marks = FieldMarks()
                                        .Add("InitialOption", StringArrayEnum(typeid(RenderScaleManager), "GetOptionKeys"))
                                        .Add("InitialOptionAndroid", StringArrayEnum(typeid(RenderScaleManager), "GetOptionKeys"))
                                        .Add("InitialOptionIOS", StringArrayEnum(typeid(RenderScaleManager), "GetOptionKeys"));
    return marks;
}

} // namespace NorvixGames::VixGUI
