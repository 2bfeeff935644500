/*
 * Keeps the application's process-wide state: directory overrides, the last opened link and the
 * quit request. The two directory getters return their override if one is set and otherwise share
 * one environment lookup, done anew on each call. Quitting only sets a flag here; ending the loop
 * is left to whoever reads it.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

#include <atomic>
#include <cstdlib>

namespace Engine {

namespace {

std::filesystem::path dataPathOverride;
uint64_t dataPathVersion = 0;
std::filesystem::path cachePathOverride;
std::string lastOpenedURL;
// Atomic, so a quit may be requested from another thread; the paths and the link beside it have no
// such protection.
std::atomic<bool> quitRequested{false};

// Treats a variable that is set but empty as unset, so the lookup moves on to the next source.
const char* NonEmptyEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// XDG base directories must be absolute; a relative value is ignored.
std::filesystem::path UserDirectory(const char* overrideVar, const char* xdgVar, const char* homeRelative)
{
    // The override variable is used as it stands, without the "drive" folder that the other
    // sources get and without the check for an absolute path.
    if (const char* dir = NonEmptyEnv(overrideVar)) {
        return dir;
    }
    if (const char* xdg = NonEmptyEnv(xdgVar); xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "drive";
    }
    if (const char* home = NonEmptyEnv("HOME")) {
        return std::filesystem::path(home) / homeRelative / "drive";
    }
    std::error_code ec;
    // The error-code overload keeps a failed lookup from throwing; "/tmp" then takes its place.
    const auto temp = std::filesystem::temp_directory_path(ec);
    return (ec ? std::filesystem::path("/tmp") : temp) / "drive";
}

} // namespace

std::filesystem::path Application::PersistentDataPath()
{
    if (!dataPathOverride.empty()) {
        return dataPathOverride;
    }
    return UserDirectory("DRIVE_DATA_DIR", "XDG_DATA_HOME", ".local/share");
}

void Application::SetPersistentDataPath(const std::filesystem::path& path)
{
    dataPathOverride = path;
    // Counted even when the path is unchanged or cleared, so a cached result is resolved again
    // after each call.
    ++dataPathVersion;
}

uint64_t Application::PersistentDataPathVersion() { return dataPathVersion; }

std::filesystem::path Application::TemporaryCachePath()
{
    if (!cachePathOverride.empty()) {
        return cachePathOverride;
    }
    return UserDirectory("DRIVE_CACHE_DIR", "XDG_CACHE_HOME", ".cache");
}

void Application::SetTemporaryCachePath(const std::filesystem::path& path) { cachePathOverride = path; }

RuntimePlatform Application::Platform() { return RuntimePlatform::Android; }

bool Application::IsMobilePlatform()
{
    // Follows from the fixed platform above, so it is true as long as that is Android.
    const RuntimePlatform p = Platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::Identifier()
{
    // Static, so the returned reference stays valid for callers that keep it.
    static const std::string identifier = "com.norvixgames.drive";
    return identifier;
}

const std::string& Application::Version()
{
    static const std::string version = "1.0";
    return version;
}

void Application::OpenURL(std::string_view url)
{
    // Holds just the latest link; the next call overwrites it.
    lastOpenedURL = url;
    std::string line = "Open URL: ";
    line += url;
    Log::Info(line);
}

const std::string& Application::LastOpenedURL() { return lastOpenedURL; }

void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }
// The flag is static and stays set until cleared here, so a later run in the same process would
// still see the old request.
void Application::ClearQuitRequest() { quitRequested = false; }

Event<>& Application::Quitting()
{
    // Created on first use, so static services can subscribe without depending on initialisation
    // order.
    static Event<> notice;
    return notice;
}

} // namespace Engine
