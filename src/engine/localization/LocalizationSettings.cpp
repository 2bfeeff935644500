/*
 * Answers which language the game runs in and hands out the string tables for it. Locale queries
 * first pass through EnsureLocales, which reads Locales.json once per directory; table lookups
 * resolve the selected locale, then read a table file on its first request and keep the outcome in
 * one map. SetDirectory empties that state so the next query loads afresh. Selecting a locale
 * raises SelectedLocaleChanged only when the effective locale differs.
 */
#include "engine/localization/LocalizationSettings.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

// The environment variable wins over the compile-time definition, and the relative path is the
// last resort. A variable that is set but empty counts as unset.
std::filesystem::path DefaultDirectory() {
    if (const char* env = std::getenv("DRIVE_CONTENT_DIR"); env && *env)
        return std::filesystem::path(env) / "Localization";
#ifdef DRIVE_CONTENT_DIR
    return std::filesystem::path(DRIVE_CONTENT_DIR) / "Localization";
#else
    return "content/Localization";
#endif
}


struct LocalesFile {
    std::vector<Locale> Locales;
    LocaleIdentifier StartupLocale;
    ENGINE_FIELDS(Locales, StartupLocale)
};

std::string TableKey(const std::string& tableName, const LocaleIdentifier& locale) {
    return locale.Code + "/" + tableName;
}

} // namespace

LocalizationSettings& LocalizationSettings::Instance() { return Runtime::Current().GetService<LocalizationSettings>(); }

std::filesystem::path LocalizationSettings::Directory() const {
    return directory.empty() ? DefaultDirectory() : directory;
}

void LocalizationSettings::SetDirectory(const std::filesystem::path& value) {
    directory = value;
    // Clearing the flag makes the next query read the new folder. The player's selection is left
    // alone, so it applies again if the new folder lists the same code.
    localesLoaded = false;
    locales.clear();
    startupLocale = {};
    tables.clear();
}

void LocalizationSettings::EnsureLocales() {
    if (localesLoaded) return;
    // Set before loading because AddLocale below calls EnsureLocales again; setting it afterwards
    // would recurse without end. It also means a missing or unreadable file is not retried until
    // SetDirectory.
    localesLoaded = true;
    // Pins the default so that the table lookups can build paths from the member directly.
    if (directory.empty()) directory = DefaultDirectory();
    std::string text;
    if (!Resources::ReadFile(directory / "Locales.json", text)) return;
    LocalesFile file;
    if (!Json::Read(text, file)) {
        Log::Error("Unreadable locale list: " + (directory / "Locales.json").string());
        return;
    }
    // Going through AddLocale lets a repeated identifier overwrite the earlier entry in place, so
    // the list holds each identifier once.
    for (auto& locale : file.Locales) AddLocale(locale);
    startupLocale = file.StartupLocale;
}

const std::vector<Locale>& LocalizationSettings::AvailableLocales() {
    EnsureLocales();
    return locales;
}

void LocalizationSettings::AddLocale(const Locale& locale) {
    EnsureLocales();
    for (auto& l : locales)
        if (l.Identifier == locale.Identifier) {
            l = locale;
            return;
        }
    locales.push_back(locale);
}

// The pointer leads into the locales vector, so a later AddLocale or SetDirectory may leave it
// dangling.
const Locale* LocalizationSettings::GetLocale(const LocaleIdentifier& identifier) {
    EnsureLocales();
    for (auto& l : locales)
        if (l.Identifier == identifier) return &l;
    return nullptr;
}

const Locale* LocalizationSettings::SelectedLocale() {
    EnsureLocales();
    if (hasSelection)
        if (auto* locale = GetLocale(selected)) return locale;
    if (auto* startup = GetLocale(startupLocale)) return startup;
    return locales.empty() ? nullptr : &locales.front();
}

void LocalizationSettings::SetSelectedLocale(const LocaleIdentifier& identifier) {
    const Locale* locale = GetLocale(identifier);
    if (!locale) {
        Log::Warning("Locale is not available: " + identifier.Code);
        return;
    }
    // Read before the selection is stored, to compare with the locale in effect so far. Explicitly
    // choosing the startup locale thus records the choice but raises nothing.
    const Locale* current = SelectedLocale();
    selected = identifier;
    hasSelection = true;
    if (current && current->Identifier == identifier) return;
    // A copy: listeners may add locales while the notice runs.
    Locale chosen = *locale;
    SelectedLocaleChanged.Raise(chosen);
}

void LocalizationSettings::AddTable(StringTable table) {
    auto key = TableKey(table.TableName(), table.GetLocaleIdentifier());
    tables[key] = std::make_unique<StringTable>(std::move(table));
}

const StringTable* LocalizationSettings::GetTable(const std::string& tableName) {
    const Locale* locale = SelectedLocale();
    return locale ? GetTable(tableName, locale->Identifier) : nullptr;
}

const StringTable* LocalizationSettings::GetTable(const std::string& tableName, const LocaleIdentifier& locale) {
    auto key = TableKey(tableName, locale);
    // A hit may be a null entry, so a file that appears after a failed lookup goes unseen until
    // SetDirectory or AddTable.
    if (auto it = tables.find(key); it != tables.end()) return it->second.get();
    EnsureLocales();
    // Creating the entry before reading makes each failing return below leave a null behind, which
    // spares further file reads.
    auto& slot = tables[key];
    std::string text;
    if (!Resources::ReadFile(directory / locale.Code / (tableName + ".json"), text)) return nullptr;
    std::map<std::string, std::string> entries;
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // rejects.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !Json::ReadValue(json, entries)) {
        Log::Error("Unreadable string table: " + (directory / locale.Code / (tableName + ".json")).string());
        return nullptr;
    }
    slot = std::make_unique<StringTable>(tableName, locale);
    for (auto& [entry, value] : entries) slot->AddEntry(entry, std::move(value));
    return slot.get();
}

} // namespace Engine
