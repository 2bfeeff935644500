#pragma once
#include <string>

#include "engine/core/Json.h"

namespace Engine {

// The code that names a locale ("en", "de", "pt-BR").
struct LocaleIdentifier {
    std::string Code;

    LocaleIdentifier() = default;
    LocaleIdentifier(std::string code) : Code(std::move(code)) {}
    LocaleIdentifier(const char* code) : Code(code ? code : "") {}

    friend bool operator==(const LocaleIdentifier&, const LocaleIdentifier&) = default;
};

// A language the game's texts are available in.
struct Locale {
    LocaleIdentifier Identifier;
    std::string LocaleName;

    ENGINE_FIELDS(Identifier, LocaleName)
};

namespace Json {
// Written as its code.
template <>
struct Serializer<LocaleIdentifier> {
    static void Write(std::string& out, const LocaleIdentifier& value) { WriteValue(out, value.Code); }
    static bool Read(const nlohmann::json& json, LocaleIdentifier& value) { return ReadValue(json, value.Code); }
};
} // namespace Json

} // namespace Engine
