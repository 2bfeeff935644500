#include "NorvixGames/VixGUI/Localization/SelectedLocaleNameText.h"

#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void SelectedLocaleNameText::Awake() { element = GetComponent<Engine::RichText>(); }

void SelectedLocaleNameText::OnEnable() {
    LocalizationManager::OnLocaleChange().Add(this, &SelectedLocaleNameText::Refresh);
    Refresh();
}

void SelectedLocaleNameText::OnDisable() {
    LocalizationManager::OnLocaleChange().Remove(this, &SelectedLocaleNameText::Refresh);
}

// Without an entry for the saved language the text keeps what it shows.
void SelectedLocaleNameText::Refresh() {
    const LocaleInfo* info = LocalizationManager::GetSelectedLocale();
    if (info && element) element->SetText(info->Name);
}

} // namespace NorvixGames::VixGUI
