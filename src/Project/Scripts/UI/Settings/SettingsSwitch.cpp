/*
 * Binds a settings switch to the TextMultiSwitch on its own object and refills it when the
 * language changes. Start subscribes to both events before the first Initialize, so the choice
 * reported by that fill already reaches OnSwitch.
 */
#include "Project/Scripts/UI/Settings/SettingsSwitch.h"

#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "engine/core/Log.h"

namespace Project {

using NorvixGames::VixGUI::LocalizationManager;

void SettingsSwitch::Start() {
    multiSwitch = GetComponent<NorvixGames::VixGUI::TextMultiSwitch>();
    if (!multiSwitch) {
        Engine::Log::Error("'" + Name() + "' needs a TextMultiSwitch on its object.");
        return;
    }
    multiSwitch->OnSwitch.Add(this, &SettingsSwitch::OnSwitch);
    LocalizationManager::OnLocaleChange().Add(this, &SettingsSwitch::OnLocaleChange);
    Initialize();
}

// The locale event does not belong to this object, so its listener is taken off here.
void SettingsSwitch::OnDestroy() { LocalizationManager::OnLocaleChange().Remove(this, &SettingsSwitch::OnLocaleChange); }

void OnOffSettingsSwitch::Initialize() {
    if (!multiSwitch) return;
    multiSwitch->Initialize({openString.GetLocalizedString(), closeString.GetLocalizedString()}, IsOn() ? 0 : 1);
}

void OnOffSettingsSwitch::OnSwitch(const std::string&, int index) {
    // A negative index would otherwise count as off and be applied.
    if (index < 0) return;
    Apply(index == 0);
}

} // namespace Project
