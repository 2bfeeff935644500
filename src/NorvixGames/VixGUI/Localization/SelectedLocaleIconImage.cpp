/*
 * Takes the selected entry from LocalizationManager on enable and on each change event, and puts
 * its sprite into the image found in Awake.
 */
#include "NorvixGames/VixGUI/Localization/SelectedLocaleIconImage.h"

#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void SelectedLocaleIconImage::Awake() { element = GetComponent<Engine::Image>(); }

void SelectedLocaleIconImage::OnEnable() {
    LocalizationManager::OnLocaleChange().Add(this, &SelectedLocaleIconImage::Refresh);
    // A change made while disabled was not heard, so the icon is brought up to date here.
    Refresh();
}

void SelectedLocaleIconImage::OnDisable() {
    LocalizationManager::OnLocaleChange().Remove(this, &SelectedLocaleIconImage::Refresh);
}

// Without an entry for the saved language the image keeps what it shows.
void SelectedLocaleIconImage::Refresh() {
    const LocaleInfo* info = LocalizationManager::GetSelectedLocale();
    // An entry without an icon still reaches SetSprite, with a null sprite.
    if (info && element) element->SetSprite(info->Icon.Get());
}

} // namespace NorvixGames::VixGUI
