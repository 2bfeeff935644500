/*
 * Loads the settings asset on demand and keeps it in one static reference that all callers share.
 */
#include "NorvixGames/VixGUI/Localization/LocaleSettings.h"

#include "engine/core/Resources.h"

namespace NorvixGames::VixGUI {

LocaleSettings* LocaleSettings::GetInstance() {
    if (!instance) instance = Engine::Resources::Load<LocaleSettings>("LocaleSettings");
    return instance.Get();
}

} // namespace NorvixGames::VixGUI
