#pragma once
#include <string>
#include <unordered_map>

#include "engine/localization/Locale.h"

namespace Engine {

// The texts of one table in one locale, by entry key.
class StringTable {
public:
    StringTable(std::string tableName, LocaleIdentifier locale)
        : tableName(std::move(tableName)), locale(std::move(locale)) {}

    const std::string& TableName() const { return tableName; }
    const LocaleIdentifier& GetLocaleIdentifier() const { return locale; }

    // Replaces an entry of the same key.
    void AddEntry(const std::string& key, std::string text) { entries[key] = std::move(text); }
    // Nothing when the table has no such entry.
    const std::string* GetEntry(const std::string& key) const {
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second;
    }
    size_t Count() const { return entries.size(); }

private:
    std::string tableName;
    LocaleIdentifier locale;
    std::unordered_map<std::string, std::string> entries;
};

} // namespace Engine
