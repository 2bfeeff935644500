#pragma once
#include "NorvixGames/QuickDatabase/ISaveLoad.h"
#include "engine/core/Json.h"
#include "engine/math/Color.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace NorvixGames::QuickDatabase {

// The save database: one compact JSON file per key under QuickDBConstants::DATABASE_PATH().
// Nothing is cached; every Get reads the file, every Set rewrites it at once. A blank key
// (empty, only white space, or a null pointer) throws std::invalid_argument("Key can not be empty"),
// and a key that holds a NUL character, a ".." component or starts at the root throws
// std::invalid_argument as well, before any file is touched. Main thread only.
class QuickDB {
public:
    static constexpr std::string_view FILE_EXTENSION = ".data";

    // The stored record, read into a new T, or defaultData when the directory or file is missing,
    // the file is empty or it is not a JSON object. Other read failures throw filesystem_error.
    template <Engine::Json::ObjectType T>
    static T Get(std::string_view key, T defaultData)
    {
        std::optional<T> stored = TryGet<T>(key);
        return stored ? std::move(*stored) : std::move(defaultData);
    }

    template <Engine::Json::ObjectType T>
    static T Get(const char* key, T defaultData)
    {
        return Get<T>(CheckedKey(key), std::move(defaultData));
    }

    // Creates every missing directory, then writes a temporary file beside the record, flushes it,
    // renames it over the record and flushes the directory, so that neither a failed write nor a
    // power loss leaves anything but the previous or the new record. A float field that is not
    // finite throws std::invalid_argument before anything is written: null would read back as
    // the default.
    template <Engine::Json::ObjectType T>
    static void Set(std::string_view key, const T& data)
    {
        const std::filesystem::path path = ResolvePath(key);
        WriteText(path, Engine::Json::WriteFinite(data));
    }

    template <Engine::Json::ObjectType T>
    static void Set(const char* key, const T& data)
    {
        Set<T>(CheckedKey(key), data);
    }

    // Whether the key's record file exists.
    static bool Has(std::string_view key);
    static bool Has(const char* key);

    // The whole text of the key's file; a missing directory or file throws filesystem_error
    // (no_such_file_or_directory).
    static std::string GetDataString(std::string_view key);
    static std::string GetDataString(const char* key);

    static void Set(std::string_view key, const Engine::Color& color);
    static void Set(const char* key, const Engine::Color& color);
    static Engine::Color Get(std::string_view key, const Engine::Color& defaultColor);
    static Engine::Color Get(const char* key, const Engine::Color& defaultColor);

    // Reads the key, then takes the record, then stores it.
    template <class T>
    static void Save(ISaveLoad<T>& obj)
    {
        const std::string key = obj.SaveKey();
        const T data = obj.OnSave();
        Set<T>(key, data);
    }

    // Hands OnLoad the stored record, or nullopt when Get would give the default.
    template <class T>
    static void Load(ISaveLoad<T>& obj)
    {
        obj.OnLoad(TryGet<T>(obj.SaveKey()));
    }

    template <class T>
    static bool HasSave(const ISaveLoad<T>& obj)
    {
        return Has(obj.SaveKey());
    }

    // Removes the object's record file, if any.
    template <class T>
    static void Delete(const ISaveLoad<T>& obj)
    {
        RemoveFile(ResolvePath(obj.SaveKey()));
    }

private:
    // The file that holds a key's record: the store's directory joined with the key, ".data"
    // appended unless already there. Refuses keys that would name a file outside the directory.
    static std::filesystem::path ResolvePath(std::string_view key);
    template <class T>
    static std::optional<T> TryGet(std::string_view key)
    {
        const std::optional<std::string> text = TryReadText(ResolvePath(key));
        if (!text) {
            return std::nullopt;
        }
        std::optional<T> record(std::in_place);
        if (!Engine::Json::Read(*text, *record)) {
            return std::nullopt;
        }
        return record;
    }

    static std::string_view CheckedKey(const char* key);
    // nullopt when the file or a directory on its path does not exist.
    static std::optional<std::string> TryReadText(const std::filesystem::path& path);
    static void WriteText(const std::filesystem::path& path, std::string_view text);
    static void RemoveFile(const std::filesystem::path& path);
};

} // namespace NorvixGames::QuickDatabase
