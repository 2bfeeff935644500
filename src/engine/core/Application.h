#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    LinuxEditor,
    WindowsEditor,
    OSXEditor,
};

// The application as the platform sees it: its directories, identity, links and quit.
// Directories are only named here; whoever writes a file creates them.
class Application {
public:
    // The test override, else $DRIVE_DATA_DIR, else $XDG_DATA_HOME/drive, else ~/.local/share/drive.
    static std::filesystem::path PersistentDataPath();
    // An empty path removes the override.
    static void SetPersistentDataPath(const std::filesystem::path& path);
    // Counts the calls of SetPersistentDataPath, so that a user of the data directory can keep
    // what it resolved from it until the directory is set again.
    static uint64_t PersistentDataPathVersion();

    // The test override, else $DRIVE_CACHE_DIR, else $XDG_CACHE_HOME/drive, else ~/.cache/drive.
    static std::filesystem::path TemporaryCachePath();
    static void SetTemporaryCachePath(const std::filesystem::path& path);

    static RuntimePlatform Platform();
    static bool IsMobilePlatform();
    static const std::string& Identifier();
    static const std::string& Version();

    // Headless: the link is only recorded and logged.
    static void OpenURL(std::string_view url);
    static const std::string& LastOpenedURL();

    // Asks the runtime to end after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    static void ClearQuitRequest();

    // Raised once when the runtime quits, after the behaviours heard of it; for static services
    // that are no component. Its listeners are dropped when the runtime ends.
    static Event<>& Quitting();
};

} // namespace Engine
