/*
 * Marks the three initial keys for the editor as picks from QualityLevelManager's option keys.
 */
#include "NorvixGames/VixGUI/GraphicSettings/QualityLevelSettings.h"

#include "NorvixGames/EditorToolkit/Attributes/StringArrayEnum.h"
#include "NorvixGames/VixGUI/GraphicSettings/QualityLevelManager.h"

namespace NorvixGames::VixGUI {

const EditorToolkit::Attributes::FieldMarks& QualityLevelSettings::EditorMarks() {
    using namespace EditorToolkit::Attributes;
    // Built on the first call, then shared. The field and method names are strings the compiler
    // does not check against the class, so a renamed field must be changed here too.
    static const FieldMarks marks = FieldMarks()
                                        .Add("InitialOption", StringArrayEnum(typeid(QualityLevelManager), "GetOptionKeys"))
                                        .Add("InitialOptionAndroid", StringArrayEnum(typeid(QualityLevelManager), "GetOptionKeys"))
                                        .Add("InitialOptionIOS", StringArrayEnum(typeid(QualityLevelManager), "GetOptionKeys"));
    return marks;
}

} // namespace NorvixGames::VixGUI
