/*
 * Checks a key-value preference store kept as one JSON file in the persistent data directory.
 * Tests set values through PlayerPrefs, then either compare the text of prefs.json or call Reload
 * so that the values have to come back from disk. The later tests damage the file or block its
 * writing, and check both what stays in memory and what stays on disk.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include "tests/TestSupport/TempDataDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    fs::path PrefsFile() const { return dir.DataPath() / "prefs.json"; }

    std::string FileText() const
    {
        // Binary mode avoids newline translation, so comparisons are exact. A file that can't be
        // opened gives an empty string.
        std::ifstream in(PrefsFile(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Points the data directory elsewhere and back, so the next query reads the file afresh.
    void Reload() const
    {
        Application::SetPersistentDataPath(dir.Root() / "elsewhere");
        // Which key is asked for doesn't matter. Asking while the path differs lets the store see
        // the change before the path goes back.
        PlayerPrefs::HasKey("x");
        Application::SetPersistentDataPath(dir.DataPath());
    }

    TestSupport::TempDataDir dir;
};

TEST_F(PlayerPrefsTest, MissingKeysGiveDefaultsAndReadingCreatesNothing)
{
    EXPECT_EQ(PlayerPrefs::GetFloat("car_odometer"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("car_odometer", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("n", -3), -3);
    EXPECT_EQ(PlayerPrefs::GetString("s", "fallback"), "fallback");
    EXPECT_FALSE(PlayerPrefs::HasKey("car_odometer"));
    // Saving with nothing set must not even create the directory.
    PlayerPrefs::Save();
    EXPECT_FALSE(fs::exists(dir.DataPath()));
}

TEST_F(PlayerPrefsTest, ValuesAreWrittenAtOnceAndSurviveAReload)
{
    PlayerPrefs::SetFloat("car_odometer", 0.1f);
    PlayerPrefs::SetInt("count", -7);
    PlayerPrefs::SetString("name", "caf\xC3\xA9 \"x\"");
    // The float is written as 0.1, not as 0.100000001. The bytes C3 A9 are UTF-8 for é and stay as
    // they are, while the quotes are escaped.
    EXPECT_EQ(FileText(), R"({"floats":{"car_odometer":0.1},"ints":{"count":-7},"strings":{"name":"café \"x\""}})");
    EXPECT_FALSE(fs::exists(dir.DataPath() / "prefs.json.tmp"));

    Reload();
    // Bits are compared, so a last-place rounding error in the stored text would fail.
    EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("car_odometer")), std::bit_cast<uint32_t>(0.1f));
    EXPECT_EQ(PlayerPrefs::GetInt("count"), -7);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "caf\xC3\xA9 \"x\"");
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneType)
{
    PlayerPrefs::SetInt("k", 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    // Setting the key as another type moves it: the int 5 is dropped and "ints" ends up empty.
    PlayerPrefs::SetFloat("k", 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 2.5f);
    EXPECT_EQ(FileText(), R"({"floats":{"k":2.5},"ints":{},"strings":{}})");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllArePersisted)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, EachDataDirectoryHasItsOwnPreferences)
{
    PlayerPrefs::SetInt("level", 3);
    Application::SetPersistentDataPath(dir.Root() / "other");
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::SetInt("level", 9);
    Application::SetPersistentDataPath(dir.DataPath());
    // Must be 3 again: the 9 belongs to the other directory.
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsMovedAsideAndItsLastGoodVersionLoaded)
{
    fs::create_directories(dir.DataPath());
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before the next query.
    std::ofstream(PrefsFile()) << "{\"floats\":";
    {
        Log::Capture capture;
        EXPECT_EQ(PlayerPrefs::GetFloat("x", 4.f), 4.f);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains("prefs.json.damaged"));
    }

    PlayerPrefs::SetInt("consent", 1);
    // The second write gives the store an earlier version to fall back on: the file holds 2, the
    // version before it 1.
    PlayerPrefs::SetInt("consent", 2);
    std::ofstream(PrefsFile(), std::ios::trunc) << "\x01";
    Reload();
    Log::Capture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("consent"), 1) << "the version before the damaged one";
    EXPECT_TRUE(capture.Contains("last good version"));
    std::ifstream first(dir.DataPath() / "prefs.json.damaged");
    // The second damaged file must not overwrite the first one that was set aside.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "{\"floats\":");
}

TEST_F(PlayerPrefsTest, AFloatThatIsNotFiniteIsRefused)
{
    PlayerPrefs::SetFloat("odometer", 12.5f);
    const std::string before = FileText();
    for (const float bad : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(PlayerPrefs::SetFloat("odometer", bad), std::invalid_argument);
    }
    // The throw comes before any change, so memory and file both still hold 12.5.
    EXPECT_EQ(PlayerPrefs::GetFloat("odometer"), 12.5f);
    EXPECT_EQ(FileText(), before);
}

TEST_F(PlayerPrefsTest, FailedWriteIsLoggedKeepsTheOldFileAndIsRetriedBySave)
{
    PlayerPrefs::SetInt("a", 1);
    const std::string before = FileText();
    // A directory in the temporary file's place makes the write fail.
    fs::create_directories(dir.DataPath() / "prefs.json.tmp");
    {
        Log::Capture capture;
        PlayerPrefs::SetInt("a", 2);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
    // Memory already holds 2 while the file still holds 1. Save must write again although no value
    // has changed since.
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(FileText(), before);

    fs::remove(dir.DataPath() / "prefs.json.tmp");
    PlayerPrefs::Save();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

} // namespace
