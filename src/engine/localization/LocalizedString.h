#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace Engine {

// A reference to one entry of a string table, resolved in the selected locale. The entry's text
// may hold "{name}" placeholders that the string's declared variables fill in.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string tableReference, std::string entryReference)
        : table(std::move(tableReference)), entry(std::move(entryReference)) {}

    // Raised when the reference or a variable changes.
    Event<> ValueChanged;

    const std::string& TableReference() const { return table; }
    const std::string& TableEntryReference() const { return entry; }
    void SetReference(std::string tableReference, std::string entryReference);
    bool IsEmpty() const { return table.empty() || entry.empty(); }

    // Declares a variable, or sets it when it is declared already.
    void AddVariable(const std::string& name, std::string value = {});
    bool HasVariable(const std::string& name) const { return Find(name) != nullptr; }
    // Nothing when the variable is not declared.
    const std::string* GetVariable(const std::string& name) const;
    // False, and nothing changes, when the variable is not declared.
    bool SetVariable(const std::string& name, std::string value);

    // The text in the selected locale with the variables filled in; empty for an empty reference;
    // the entry key when the table or the entry is missing.
    std::string GetLocalizedString() const;

    // Fills the declared variables into "{name}" placeholders; other braces stay as they are.
    std::string Format(const std::string& text) const;

private:
    std::string* Find(const std::string& name);
    const std::string* Find(const std::string& name) const;

    std::string table;
    std::string entry;
    std::vector<std::pair<std::string, std::string>> variables;
};

} // namespace Engine

namespace Engine::Json {

// Stored in settings data as {"table":"...","entry":"..."}.
template <>
struct Serializer<LocalizedString> {
    static constexpr bool IsObject = true;
    static void Write(std::string& out, const LocalizedString& value);
    static bool Read(const nlohmann::json& json, LocalizedString& value);
};

} // namespace Engine::Json
