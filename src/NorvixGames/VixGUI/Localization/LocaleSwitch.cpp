/*
 * Fills a TextMultiSwitch with the configured language names and turns its page changes into
 * locale selections. The names are built in the order of localeInfos, so the index the switch
 * reports leads straight back to a locale.
 */
#include "NorvixGames/VixGUI/Localization/LocaleSwitch.h"

#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void LocaleSwitch::Start() {
    multiSwitch = GetComponent<TextMultiSwitch>();
    if (!multiSwitch) {
        Engine::Log::Error("'" + Name() + "' needs a TextMultiSwitch on its object.");
        return;
    }
    // The listener and localeInfos must both be in place before Initialize, which can raise
    // OnSwitch while it runs.
    multiSwitch->OnSwitch.Add(this, &LocaleSwitch::OnSwitch);
    localeInfos = LocalizationManager::GetLocaleInfos();
    std::vector<std::string> names;
    names.reserve(localeInfos.size());
    for (const auto& info : localeInfos) names.push_back(info.Name);
    const LocaleInfo* selected = LocalizationManager::GetSelectedLocale();
    // Stays -1 when the saved language has no entry; the switch turns that into page 0, so the
    // first language becomes the selected one.
    int position = -1;
    if (selected)
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == selected->Name) {
                position = static_cast<int>(i);
                break;
            }
    multiSwitch->Initialize(names, position);
}

void LocaleSwitch::OnDestroy() {
    if (multiSwitch) multiSwitch->OnSwitch.Remove(this, &LocaleSwitch::OnSwitch);
}

void LocaleSwitch::OnSwitch(const std::string&, int index) {
    // With no languages the switch reports index 0, and 0 >= 0 stops it here.
    if (index < 0 || index >= static_cast<int>(localeInfos.size())) return;
    const Engine::LocaleIdentifier locale = localeInfos[static_cast<size_t>(index)].Locale;
    LocalizationManager::SelectLocale(locale);
}

} // namespace NorvixGames::VixGUI
