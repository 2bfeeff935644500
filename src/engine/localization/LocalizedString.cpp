/*
 * Turns a table and entry key into display text and keeps the variables that fill its
 * placeholders. GetLocalizedString fetches the raw text for the selected locale and passes it
 * through Format. Successful changes to the reference or a variable raise ValueChanged after the
 * new state is in place, so listeners can resolve the string at once.
 */
#include "engine/localization/LocalizedString.h"

#include <string_view>

#include "engine/localization/LocalizationSettings.h"

namespace Engine {

// Raises the notice even when both keys equal the old ones.
void LocalizedString::SetReference(std::string tableReference, std::string entryReference) {
    table = std::move(tableReference);
    entry = std::move(entryReference);
    ValueChanged.Raise();
}

std::string* LocalizedString::Find(const std::string& name) {
    for (auto& [n, value] : variables)
        if (n == name) return &value;
    return nullptr;
}

const std::string* LocalizedString::Find(const std::string& name) const {
    return const_cast<LocalizedString*>(this)->Find(name);
}

void LocalizedString::AddVariable(const std::string& name, std::string value) {
    if (auto* existing = Find(name)) *existing = std::move(value);
    else variables.emplace_back(name, std::move(value));
    ValueChanged.Raise();
}

const std::string* LocalizedString::GetVariable(const std::string& name) const { return Find(name); }

bool LocalizedString::SetVariable(const std::string& name, std::string value) {
    auto* existing = Find(name);
    if (!existing) return false;
    *existing = std::move(value);
    ValueChanged.Raise();
    return true;
}

// Scans left to right and copies the text between placeholders. Inserted values are not scanned
// again, so braces inside a value stay literal. With name set to "Bo", "{a{name}" first yields the
// unknown name "a{name"; the brace is kept, the scan resumes at "a", and the result is "{aBo".
std::string LocalizedString::Format(const std::string& text) const {
    if (variables.empty()) return text;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('{', i);
        if (open == std::string::npos) break;
        size_t close = text.find('}', open + 1);
        // Without a closing brace no placeholder can follow, so the append after the loop copies
        // the rest unchanged.
        if (close == std::string::npos) break;
        out.append(text, i, open - i);
        std::string_view name(text.data() + open + 1, close - open - 1);
        const std::string* value = nullptr;
        for (auto& [n, v] : variables)
            if (n == name) value = &v;
        if (value) {
            out += *value;
            i = close + 1;
        } else {
            // Not a variable: keep the brace and look for a placeholder after it.
            out += '{';
            i = open + 1;
        }
    }
    out.append(text, i, std::string::npos);
    return out;
}

std::string LocalizedString::GetLocalizedString() const {
    if (IsEmpty()) return {};
    const StringTable* strings = LocalizationSettings::Instance().GetTable(table);
    const std::string* text = strings ? strings->GetEntry(entry) : nullptr;
    // The fallback key goes through Format too, so placeholders in a key are filled as well.
    return Format(text ? *text : entry);
}

} // namespace Engine

namespace Engine::Json {

// Variables are not written; only the two keys persist.
void Serializer<LocalizedString>::Write(std::string& out, const LocalizedString& value) {
    out += "{\"table\":";
    Detail::WriteString(out, value.TableReference());
    out += ",\"entry\":";
    Detail::WriteString(out, value.TableEntryReference());
    out += '}';
}

bool Serializer<LocalizedString>::Read(const nlohmann::json& json, LocalizedString& value) {
    if (!json.is_object()) return false;
    // Starting from the present keys means a member that is absent or not a string keeps its old
    // value.
    std::string table = value.TableReference(), entry = value.TableEntryReference();
    if (auto it = json.find("table"); it != json.end() && it->is_string()) table = it->get<std::string>();
    if (auto it = json.find("entry"); it != json.end() && it->is_string()) entry = it->get<std::string>();
    value.SetReference(std::move(table), std::move(entry));
    return true;
}

} // namespace Engine::Json
