// A string table file of the localized text and the "{name}" placeholders in its entries.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/localization/LocalizedString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The explicit size keeps zero bytes in the input.
    const std::string text(reinterpret_cast<const char*>(data), size);
    Engine::LocalizedString string("Table", "Entry");
    string.AddVariable("value", "12");
    // The value is its own placeholder, so expanding inserted text again would never finish.
    string.AddVariable("name", "{name}");
    string.AddVariable("", "empty");
    // Formats the raw input too, so placeholders are exercised even when the text is not JSON.
    string.Format(text);
    // Without exceptions, bad JSON yields a discarded value, which is_object rejects.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    std::map<std::string, std::string> entries;
    if (json.is_object() && Engine::Json::ReadValue(json, entries)) {
        for (const auto& [key, value] : entries) string.Format(value);
    }
    return 0;
}
