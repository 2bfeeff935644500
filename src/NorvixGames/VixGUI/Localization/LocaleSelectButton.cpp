/*
 * Ties a button to one locale: a click goes to LocalizationManager::SelectLocale, whose change
 * event comes back to Refresh and picks the animation. The click listener lasts from Awake to
 * OnDestroy, the locale listener only from enable to disable.
 */
#include "NorvixGames/VixGUI/Localization/LocaleSelectButton.h"

#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void LocaleSelectButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (!button) button = GetSceneObject()->AddComponent<Engine::Button>();
    button->OnClick.AddListener(this, &LocaleSelectButton::OnClicked);
}

void LocaleSelectButton::OnDestroy() {
    if (button) button->OnClick.RemoveListener(this, &LocaleSelectButton::OnClicked);
}

void LocaleSelectButton::OnEnable() {
    LocalizationManager::OnLocaleChange().Add(this, &LocaleSelectButton::Refresh);
    // Changes raised while this was disabled did not reach it, so it catches up here.
    Refresh();
}

void LocaleSelectButton::OnDisable() { LocalizationManager::OnLocaleChange().Remove(this, &LocaleSelectButton::Refresh); }

void LocaleSelectButton::OnClicked() { LocalizationManager::SelectLocale(locale); }

// The opposite animation is stopped before the wanted one starts. Play is called even when this
// button's own state did not change.
void LocaleSelectButton::Refresh() {
    const bool selected = LocalizationManager::IsSelectedLocale(locale);
    auto& stop = selected ? deselect : select;
    auto& play = selected ? select : deselect;
    if (stop) stop->Stop();
    if (play) play->Play();
}

} // namespace NorvixGames::VixGUI
