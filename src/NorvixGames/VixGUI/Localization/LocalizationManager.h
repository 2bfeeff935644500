#pragma once
#include <memory>
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/Localization/LocaleInfo.h"
#include "NorvixGames/VixGUI/Viewport.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/localization/Locale.h"

namespace NorvixGames::VixGUI {

// The player's language: saved under "locale" as the locale's code, pushed to the localization
// service, and announced through OnLocaleChange. Every read goes back to the save database.
class LocalizationManager {
public:
    struct SaveData {
        std::string value;
        ENGINE_FIELDS(value)
    };
    static constexpr const char* SAVE_KEY = "locale";

    // After every SelectLocale, synchronously.
    static Engine::Event<>& OnLocaleChange();

    // Start-up hook after the first scene: applies the saved language and finds the language
    // screen's viewport (none when no LocalizationMenuScreen is registered).
    static void Initialize();
    // Tells the service to use the saved language; a code that no entry has keeps the service's
    // own locale.
    static void UpdateLocale();

    static const LocaleInfo* GetLocaleInfo(const std::string& localeIdentifier);
    static const LocaleInfo* GetLocaleInfoByName(const std::string& localeName);

    // Saves the code, pushes it to the service, raises OnLocaleChange (also for the language
    // already selected).
    static void SelectLocale(const Engine::LocaleIdentifier& locale);
    static void SelectLocale(const Engine::Locale& locale) { SelectLocale(locale.Identifier); }
    static void SelectLocale(const LocaleInfo& localeInfo) { SelectLocale(localeInfo.Locale); }
    // By the entry's Name; a name that no entry has is std::invalid_argument.
    static void SelectLocale(const std::string& localeName);
    static void SelectLocale(const char* localeName) { SelectLocale(std::string(localeName ? localeName : "")); }

    static bool IsSelectedLocale(const Engine::LocaleIdentifier& locale);
    // The entry of the saved language; nothing when no entry has its code.
    static const LocaleInfo* GetSelectedLocale();
    static const std::vector<LocaleInfo>& GetLocaleInfos();

    // Opens the language screen as a viewport with history; without one the current viewport stays.
    static void ShowLocalizationCanvas();
    // Goes back, only when the language screen's viewport is the current one.
    static void HideLocalizationCanvas();
    static const std::shared_ptr<Viewport>& LocalizationViewport();

private:
    static std::string GetLocaleIdentifier();
    static void SetLocaleIdentifier(const std::string& code);
};

} // namespace NorvixGames::VixGUI
