#pragma once
#include <string>
#include <string_view>

namespace Engine {

// Typed key-value preferences kept in "prefs.json" in the persistent data directory. Every change
// is written through at once, as a RecordFile (flushed, renamed into place, its last good version
// kept); a failed write is logged and retried by the next change or by Save(). A damaged file is
// moved aside and its last good version read. A key holds one type: reading it as another gives
// the default. SetFloat refuses a value that is not finite (std::invalid_argument).
class PlayerPrefs {
public:
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes what an earlier failed write left unsaved.
    static void Save();
};

} // namespace Engine
