/*
 * Holds all preferences in memory as three maps, one per value type, and writes the whole set back
 * after a change. Public calls reach the data through Prefs(), which loads it when needed, and
 * changes end in Commit(), which remembers in `dirty` whether the write failed. The store is one
 * unlocked static object.
 */
#include "engine/core/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RecordFile.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace Engine {

namespace {

namespace fs = std::filesystem;

// The transparent comparator lets find and contains take a string_view without building a
// std::string.
template <class T>
using KeyMap = std::map<std::string, T, std::less<>>;

struct PrefsFile {
    KeyMap<float> floats;
    KeyMap<int> ints;
    KeyMap<std::string> strings;
    ENGINE_FIELDS(floats, ints, strings)
};

struct Store {
    PrefsFile data;
    fs::path loadedFrom;
    bool loaded = false;
    bool dirty = false;
};

Store store;

fs::path PrefsPath() { return Application::PersistentDataPath() / "prefs.json"; }

bool ParsePrefs(std::string_view text, void* into)
{
    // Parsed into a local first, so text that fails leaves `into` as it was and a second attempt,
    // on the backup, starts clean. A null `into` only checks the text, which is how
    // RecordFile::Save judges the file it is about to replace.
    PrefsFile prefs;
    if (!Json::ReadInRange(text, prefs)) {
        return false;
    }
    if (into) {
        *static_cast<PrefsFile*>(into) = std::move(prefs);
    }
    return true;
}

// A damaged file is moved aside and its last good version loaded, so that a bad write or a bad
// disk block does not silently reset every preference (and ask for consent again).
void LoadFrom(const fs::path& path)
{
    // Set before the read, so that when it throws a filesystem_error the store still counts as
    // loaded, with empty maps, and the read is not tried again at every access.
    store.data = {};
    store.loadedFrom = path;
    store.loaded = true;
    store.dirty = false;
    try {
        RecordFile::Load(path, "PlayerPrefs", &ParsePrefs, &store.data);
    } catch (const fs::filesystem_error& e) {
        Log::Error(std::string("PlayerPrefs: cannot read ") + path.string() + ": " + e.code().message());
    }
}

// Loads on first use and again whenever the data directory has changed.
PrefsFile& Prefs()
{
    const fs::path path = PrefsPath();
    if (!store.loaded || path != store.loadedFrom) {
        LoadFrom(path);
    }
    return store.data;
}

bool WriteAll(const fs::path& path, const std::string& text)
{
    try {
        RecordFile::Save(path, "PlayerPrefs", text, &ParsePrefs);
        return true;
    } catch (const fs::filesystem_error& e) {
        Log::Error("PlayerPrefs: cannot write " + path.string() + ": " + e.code().message());
        return false;
    }
}

void Commit()
{
    // Writes to the path the data was loaded from, so Prefs() must have run before. After a
    // failure the new values stay in memory and `dirty` stays set for a later attempt.
    store.dirty = !WriteAll(store.loadedFrom, Json::WriteFinite(store.data));
}

template <class T>
bool Erase(KeyMap<T>& map, std::string_view key)
{
    const auto it = map.find(key);
    if (it == map.end()) {
        return false;
    }
    map.erase(it);
    return true;
}

// A key holds one type, so setting it removes it from the other two maps.
template <class T>
void Put(KeyMap<T> PrefsFile::*target, std::string_view key, T value)
{
    PrefsFile& prefs = Prefs();
    if constexpr (!std::is_same_v<T, float>) {
        Erase(prefs.floats, key);
    }
    if constexpr (!std::is_same_v<T, int>) {
        Erase(prefs.ints, key);
    }
    if constexpr (!std::is_same_v<T, std::string>) {
        Erase(prefs.strings, key);
    }
    auto& map = prefs.*target;
    // Looked up by view first, so that replacing the value of an existing key does not allocate a
    // key string.
    if (auto it = map.find(key); it != map.end()) {
        it->second = std::move(value);
    } else {
        map.emplace(std::string(key), std::move(value));
    }
    Commit();
}

template <class T, class D>
T Lookup(const KeyMap<T>& source, std::string_view key, D defaultValue)
{
    auto it = source.find(key);
    // The default is converted to T only on a miss; for strings that is where the view is copied.
    return it != source.end() ? it->second : T(defaultValue);
}

} // namespace

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Lookup(Prefs().floats, key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    // Stored, it would read back as no value at all.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("PlayerPrefs: the value of \"" + std::string(key) + "\" is not a finite number");
    }
    Put(&PrefsFile::floats, key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Lookup(Prefs().ints, key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Put(&PrefsFile::ints, key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Lookup(Prefs().strings, key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(&PrefsFile::strings, key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key)
{
    const PrefsFile& prefs = Prefs();
    return prefs.floats.contains(key) || prefs.ints.contains(key) || prefs.strings.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    PrefsFile& prefs = Prefs();
    // Uses | rather than ||, because each Erase must run: || would stop at the first map that held
    // the key.
    const bool removed = Erase(prefs.floats, key) | Erase(prefs.ints, key) | Erase(prefs.strings, key);
    // A pending failed write is retried here even when the key was absent.
    if (removed || store.dirty) {
        Commit();
    }
}

void PlayerPrefs::DeleteAll()
{
    PrefsFile& prefs = Prefs();
    prefs = {};
    Commit();
}

void PlayerPrefs::Save()
{
    // Called for its effect: it loads the store for the current directory, which also settles
    // `dirty` before the test.
    Prefs();
    if (store.dirty) {
        Commit();
    }
}

} // namespace Engine
