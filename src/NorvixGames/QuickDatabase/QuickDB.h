#pragma once
#include "NorvixGames/QuickDatabase/ISaveLoad.h"
#include "engine/core/Json.h"
#include "engine/core/JsonRecordReader.h"
#include "engine/math/Color.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace NorvixGames::QuickDatabase {

// The save database: one compact JSON file per key under QuickDBConstants::DATABASE_PATH(), which
// is resolved once and again whenever Application::SetPersistentDataPath is called. No record is
// cached; every Get reads the file, every Set rewrites it at once. A blank key
// (empty, only white space, or a null pointer) throws std::invalid_argument("Key can not be empty"),
// and a key that holds a NUL character, a ".." component or starts at the root throws
// std::invalid_argument as well, before any file is touched. Main thread only.
//
// Beside each record lives its last good version ("<record>.bak"), kept when a save replaces a
// record that read back. A record that cannot be read (not a JSON object of the type, a number out
// of its field's range, not a regular file) is never overwritten: it is moved aside to
// "<record>.damaged" (numbered when that exists) with one log line naming it, and the last good
// version stands in for it.
class QuickDB {
public:
    static constexpr std::string_view FILE_EXTENSION = ".data";

    // The stored record, read into a new T; else its last good version; else defaultData (first
    // run, an empty or damaged record without a good version). Other read failures (access
    // refused, device error) throw filesystem_error.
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
    // keeps the record it replaces as the last good version (or moves it aside when it does not
    // read), renames the new file over the record and flushes the directory, so that neither a
    // failed write nor a power loss leaves anything but the previous or the new record. A failure
    // before the rename throws filesystem_error and changes nothing; once the rename is done the
    // record is saved, and a failed directory flush is only logged. A float field that is not
    // finite throws std::invalid_argument before anything is written: null would read back as
    // the default.
    template <Engine::Json::ObjectType T>
    static void Set(std::string_view key, const T& data)
    {
        const std::string& path = KeptPathText(key);
        thread_local std::string text;
        Engine::Json::WriteFinite(data, text);
        WriteText(path, text, &Parses<T>);
    }

    template <Engine::Json::ObjectType T>
    static void Set(const char* key, const T& data)
    {
        Set<T>(CheckedKey(key), data);
    }

    // Whether the key has a record file (or, in its place, a last good version).
    static bool Has(std::string_view key);
    static bool Has(const char* key);

    // The whole text of the key's file (or of its last good version when the file is missing); a
    // missing directory or file throws filesystem_error (no_such_file_or_directory).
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

    // Removes the object's record file and its last good version, if any.
    template <class T>
    static void Delete(const ISaveLoad<T>& obj)
    {
        RemoveFile(ResolvePath(obj.SaveKey()));
    }

private:
    // Parses a record's text as T in full; `into` (a std::optional<T>, may be null) takes it.
    using Parser = bool (*)(std::string_view text, void* into);

    template <class T>
    static bool Parses(std::string_view text, void* into)
    {
        T record{};
        if (!Engine::Json::ReadRecordInRange(text, record)) {
            return false;
        }
        if (into) {
            *static_cast<std::optional<T>*>(into) = std::move(record);
        }
        return true;
    }

    // The file that holds a key's record: the store's directory joined with the key, ".data"
    // appended unless already there. Refuses keys that would name a file outside the directory.
    static std::filesystem::path ResolvePath(std::string_view key);
    // The same as text, cheaper for a read.
    static std::string ResolvePathText(std::string_view key);
    // The same in a buffer kept for the thread, valid until its next call.
    static const std::string& KeptPathText(std::string_view key);
    template <class T>
    static std::optional<T> TryGet(std::string_view key)
    {
        std::optional<T> record;
        ReadRecord(ResolvePathText(key), &Parses<T>, &record);
        return record;
    }

    static std::string_view CheckedKey(const char* key);
    // Reads the record at `path` with `parse`, else its last good version; moves a record that
    // does not read aside. False when neither gave a record.
    static bool ReadRecord(const std::string& path, Parser parse, void* into);
    static void WriteText(const std::string& path, std::string_view text, Parser parse);
    static void RemoveFile(const std::filesystem::path& path);
};

} // namespace NorvixGames::QuickDatabase
