#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RuntimeService.h"
#include "engine/localization/Locale.h"
#include "engine/localization/StringTable.h"

namespace Engine {

// The localization service of the running game: the available locales, the selected one and the
// string tables per locale. Read from a folder (by default "<content>/Localization"):
//     Locales.json            {"Locales":[{"Identifier":"en","LocaleName":"English"}],"StartupLocale":"en"}
//     <code>/<table>.json     {"entry key":"text", ...}
// Locales load on first use, each table on its first lookup. Code may add locales and tables too.
class LocalizationSettings : public RuntimeService {
public:
    // The service of the current runtime.
    static LocalizationSettings& Instance();

    // Raised with the new locale when the selection changes.
    Event<const Locale&> SelectedLocaleChanged;

    std::filesystem::path Directory() const;
    // Reads locales and tables from another folder from now on (tests use their own); the locales
    // and tables known so far, loaded or added, are dropped.
    void SetDirectory(const std::filesystem::path& value);

    const std::vector<Locale>& AvailableLocales();
    // Replaces a locale of the same identifier.
    void AddLocale(const Locale& locale);
    // Nothing when the locale is not available.
    const Locale* GetLocale(const LocaleIdentifier& identifier);

    // The chosen locale; before any choice the startup locale (else the first available one);
    // nothing without locales.
    const Locale* SelectedLocale();
    // An unavailable locale is refused with a warning. Choosing the selected locale again
    // raises nothing.
    void SetSelectedLocale(const LocaleIdentifier& identifier);

    // Replaces a table of the same name and locale.
    void AddTable(StringTable table);
    // The table in the selected locale, or in the given one; nothing when it does not exist.
    const StringTable* GetTable(const std::string& tableName);
    const StringTable* GetTable(const std::string& tableName, const LocaleIdentifier& locale);

private:
    void EnsureLocales();

    std::filesystem::path directory;
    bool localesLoaded = false;
    std::vector<Locale> locales;
    LocaleIdentifier startupLocale;
    LocaleIdentifier selected;
    bool hasSelection = false;
    // By "<code>/<table>"; a null entry remembers a table that has no file.
    std::map<std::string, std::unique_ptr<StringTable>> tables;
};

} // namespace Engine
