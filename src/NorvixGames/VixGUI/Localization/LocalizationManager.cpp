/*
 * Keeps the player's language as a saved code and turns it into an entry of LocaleSettings
 * whenever it is asked for. A selection runs through three steps: save the code, update the
 * localization service from it, raise the change event. The event and the language screen's
 * viewport are shared by all users of the class and dropped by a shutdown hook.
 */
#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"

#include <stdexcept>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/Localization/LocaleSettings.h"
#include "NorvixGames/VixGUI/Localization/LocalizationMenuScreen.h"
#include "NorvixGames/VixGUI/UIScreenNotFoundException.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Runtime.h"
#include "engine/localization/LocalizationSettings.h"

namespace NorvixGames::VixGUI {

ENGINE_LOAD_HOOK(AfterSceneLoad, &LocalizationManager::Initialize);

namespace {

using QuickDatabase::QuickDB;

Engine::Event<> onLocaleChange;
std::shared_ptr<Viewport> localizationViewport;

// Initializing this constant registers the shutdown hook; the comma expression only gives it a
// value.
const bool hooked = (Engine::Runtime::AddShutdownHook([] {
                         onLocaleChange.Clear();
                         localizationViewport.reset();
                     }),
                     true);

} // namespace

Engine::Event<>& LocalizationManager::OnLocaleChange() { return onLocaleChange; }

const std::shared_ptr<Viewport>& LocalizationManager::LocalizationViewport() { return localizationViewport; }

// The service's current locale serves as the default for a missing save, or an empty code when the
// service has none.
std::string LocalizationManager::GetLocaleIdentifier() {
    const Engine::Locale* selected = Engine::LocalizationSettings::Instance().SelectedLocale();
    return QuickDB::Get<SaveData>(SAVE_KEY, SaveData{selected ? selected->Identifier.Code : std::string()}).value;
}

void LocalizationManager::SetLocaleIdentifier(const std::string& code) { QuickDB::Set<SaveData>(SAVE_KEY, SaveData{code}); }

void LocalizationManager::Initialize() {
    // Done before the viewport is created, so the saved language is applied even when the screen
    // is missing.
    UpdateLocale();
    try {
        localizationViewport = Viewport::Create<LocalizationMenuScreen>(0);
    } catch (const UIScreenNotFoundException&) {
        localizationViewport.reset();
    }
}

void LocalizationManager::UpdateLocale() {
    if (const LocaleInfo* info = GetLocaleInfo(GetLocaleIdentifier()))
        Engine::LocalizationSettings::Instance().SetSelectedLocale(info->Locale);
}

const std::vector<LocaleInfo>& LocalizationManager::GetLocaleInfos() {
    // The function returns a reference, so the empty list for a missing asset has to outlive the
    // call.
    static const std::vector<LocaleInfo> none;
    auto* settings = LocaleSettings::GetInstance();
    return settings ? settings->Locales : none;
}

// The pointer leads into the settings' own list and holds only while that list is unchanged. Of
// two entries with the same locale, the first is returned.
const LocaleInfo* LocalizationManager::GetLocaleInfo(const std::string& localeIdentifier) {
    const Engine::LocaleIdentifier identifier(localeIdentifier);
    for (const auto& info : GetLocaleInfos())
        if (info.Locale == identifier) return &info;
    return nullptr;
}

const LocaleInfo* LocalizationManager::GetLocaleInfoByName(const std::string& localeName) {
    for (const auto& info : GetLocaleInfos())
        if (info.Name == localeName) return &info;
    return nullptr;
}

// The order matters: UpdateLocale and the listeners read the saved code back, so it has to be
// stored first. A locale without an entry is still saved and announced, but the service keeps its
// locale and GetSelectedLocale returns null.
void LocalizationManager::SelectLocale(const Engine::LocaleIdentifier& locale) {
    SetLocaleIdentifier(locale.Code);
    UpdateLocale();
    onLocaleChange.Raise();
}

void LocalizationManager::SelectLocale(const std::string& localeName) {
    const LocaleInfo* info = GetLocaleInfoByName(localeName);
    if (!info) throw std::invalid_argument("No locale named '" + localeName + "'");
    // A copy: the listeners may reload the settings.
    const Engine::LocaleIdentifier locale = info->Locale;
    SelectLocale(locale);
}

// Compares through the entry, so while the saved code has no entry this is false for every locale,
// even one with that very code.
bool LocalizationManager::IsSelectedLocale(const Engine::LocaleIdentifier& locale) {
    const LocaleInfo* info = GetSelectedLocale();
    return info && info->Locale == locale;
}

const LocaleInfo* LocalizationManager::GetSelectedLocale() { return GetLocaleInfo(GetLocaleIdentifier()); }

void LocalizationManager::ShowLocalizationCanvas() {
    if (!localizationViewport) return;
    ViewportManager::ChangeViewport(localizationViewport, true);
}

void LocalizationManager::HideLocalizationCanvas() {
    // Going back is tied to this viewport, so a close request that comes while another one is
    // current does not step that one back.
    if (localizationViewport && ViewportManager::CurrentViewport() == localizationViewport)
        ViewportManager::LoadPreviousViewport();
}

} // namespace NorvixGames::VixGUI
