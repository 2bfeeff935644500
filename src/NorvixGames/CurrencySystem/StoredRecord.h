#pragma once
#include <string>
#include <utility>

#include "engine/core/Json.h"

namespace NorvixGames::CurrencySystem {

// A record kept as its compact JSON object text, written back verbatim.
struct RecordText {
    std::string json;
};

// A record that a change of the balance stores together with it: the key and the record.
struct StoredRecord {
    std::string key;
    RecordText data;

    // A float that is not finite throws std::invalid_argument here, before anything is written.
    template <Engine::Json::ObjectType T>
    static StoredRecord Of(std::string key, const T& record) {
        return StoredRecord{std::move(key), RecordText{Engine::Json::WriteFinite(record)}};
    }

    ENGINE_FIELDS(key, data)
};

} // namespace NorvixGames::CurrencySystem

namespace Engine::Json {

template <>
struct Serializer<NorvixGames::CurrencySystem::RecordText> {
    static constexpr bool IsObject = true;
    static void Write(std::string& out, const NorvixGames::CurrencySystem::RecordText& value) {
        out += value.json.empty() ? "{}" : value.json;
    }
    static bool Read(const nlohmann::json& json, NorvixGames::CurrencySystem::RecordText& value) {
        if (!json.is_object()) return false;
        value.json = json.dump();
        return true;
    }
};

} // namespace Engine::Json
