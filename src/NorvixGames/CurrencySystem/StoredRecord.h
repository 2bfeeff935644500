#pragma once
#include <string>
#include <utility>

#include "engine/core/Json.h"

namespace NorvixGames::CurrencySystem {

// A record that a change of the balance stores together with it: the key and the record's compact
// JSON object, kept as text so that it is written back exactly, members in their order.
struct StoredRecord {
    std::string key;
    std::string data;

    // A float that is not finite throws std::invalid_argument here, before anything is written.
    template <Engine::Json::ObjectType T>
    static StoredRecord Of(std::string key, const T& record) {
        return StoredRecord{std::move(key), Engine::Json::WriteFinite(record)};
    }

    ENGINE_FIELDS(key, data)
};

// A record's JSON object text, written as it stands. Any JSON object reads as one (members then
// come in the reader's order), so a store that checks what it replaces accepts every record.
struct RecordText {
    std::string json;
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
