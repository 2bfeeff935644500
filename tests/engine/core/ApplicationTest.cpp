/*
 * Checks the application's static queries: where data and cache live, what platform it reports,
 * and how URL and quit requests are noted. The directory tests rewrite real environment variables,
 * so a guard restores them when its scope ends. A temporary test directory takes precedence over
 * the environment for as long as it exists. Opening a URL and quitting only leave a trace that the
 * test reads back; the process itself runs on.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include "tests/TestSupport/TempDataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvironmentGuard {
public:
    // Restores in reverse, so a variable set twice gets its first value back: changing 1 to 2 and
    // then to 3 saves 1 and 2, and undoing 2 before 1 ends at 1.
    ~EnvironmentGuard()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            // An empty optional means the variable did not exist and has to be removed again;
            // setting it to an empty string would not be the same.
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

    // A null value clears the variable, while an empty string sets it to empty; the directory
    // cases need both.
    void Set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        // The old value is copied into a string before the change, since setenv or unsetenv may
        // invalidate the pointer from getenv.
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    // In order of the changes, which the destructor walks backwards.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(Application, DirectoriesFollowOverrideThenEnvironmentThenXdgThenHome)
{
    // An override is used as it stands, while the other sources get "/drive" appended. Empty
    // variables count as unset, and a relative XDG path is passed over in favour of home. The %
    // marks where the folder below home belongs.
    const struct {
        const char* overrideVar;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/srv/override", "/xdg", "/home/u", "/srv/override"},
        {nullptr, "/xdg", "/home/u", "/xdg/drive"},
        {"", "/xdg", "/home/u", "/xdg/drive"},
        {nullptr, "relative/xdg", "/home/u", "/home/u/%/drive"},
        {nullptr, nullptr, "/home/u", "/home/u/%/drive"},
        {nullptr, "", "/home/u", "/home/u/%/drive"},
    };
    const struct {
        const char* overrideVar;
        const char* xdgVar;
        const char* homeRelative;
        std::filesystem::path (*query)();
    } kinds[] = {
        {"DRIVE_DATA_DIR", "XDG_DATA_HOME", ".local/share", &Application::PersistentDataPath},
        {"DRIVE_CACHE_DIR", "XDG_CACHE_HOME", ".cache", &Application::TemporaryCachePath},
    };
    for (const auto& kind : kinds) {
        for (const auto& c : cases) {
            // Made anew for each row, so the variables are restored before the next combination is
            // tried.
            EnvironmentGuard env;
            env.Set(kind.overrideVar, c.overrideVar);
            env.Set(kind.xdgVar, c.xdg);
            env.Set("HOME", c.home);
            std::string expected = c.expected;
            // For data, "/home/u/%/drive" becomes "/home/u/.local/share/drive"; for the cache,
            // "/home/u/.cache/drive". Rows without % stay as they are.
            if (const auto pos = expected.find('%'); pos != std::string::npos) {
                expected.replace(pos, 1, kind.homeRelative);
            }
            EXPECT_EQ(kind.query(), std::filesystem::path(expected)) << kind.overrideVar << " " << expected;
        }
    }
}

TEST(Application, TestOverrideWinsAndNothingIsCreatedByAsking)
{
    EnvironmentGuard env;
    env.Set("DRIVE_DATA_DIR", "/srv/from-env");
    env.Set("DRIVE_CACHE_DIR", "/srv/cache-env");
    {
        // The inner scope matters: the temporary directory must be gone before the last two
        // checks, which expect the environment to count again.
        TestSupport::TempDataDir dir;
        EXPECT_EQ(Application::PersistentDataPath(), dir.DataPath());
        EXPECT_EQ(Application::TemporaryCachePath(), dir.CachePath());
        // Both paths have been queried by now, so this shows that asking for a path does not
        // create the folder.
        EXPECT_FALSE(std::filesystem::exists(dir.DataPath()));
        EXPECT_FALSE(std::filesystem::exists(dir.CachePath()));
    }
    EXPECT_EQ(Application::PersistentDataPath(), std::filesystem::path("/srv/from-env"));
    EXPECT_EQ(Application::TemporaryCachePath(), std::filesystem::path("/srv/cache-env"));
}

TEST(Application, IsThePhoneTarget)
{
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_EQ(Application::Identifier(), "com.norvixgames.drive");
    // Only checked for being present, so a new version number does not break the test.
    EXPECT_FALSE(Application::Version().empty());
}

TEST(Application, OpenURLIsRecordedAndLogged)
{
    // The capture has to be in place before the call whose message it is to catch.
    Log::Capture capture;
    Application::OpenURL("market://details?id=com.norvixgames.drive");
    EXPECT_EQ(Application::LastOpenedURL(), "market://details?id=com.norvixgames.drive");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "market://details?id=com.norvixgames.drive"));
}

TEST(Application, QuitRaisesAFlagUntilCleared)
{
    // The flag is static and may still be raised from earlier use, so the test clears it before
    // relying on it.
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::IsQuitRequested());
}

} // namespace
