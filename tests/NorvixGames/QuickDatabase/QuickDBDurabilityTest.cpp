/*
 * Captures the disk calls one save makes and compares them with an exact sequence. The fsync and
 * rename defined here note the file name while recording is on, then hand the call to the real
 * function, so the save still reaches the disk. Both tests switch recording on just before the
 * save and off right after it, which keeps the calls of their own setup and reads out of the list.
 */
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"

#include "engine/core/PlayerPrefs.h"

#include "tests/TestSupport/TempDataDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The test binary stands between the store and the C library for fsync and rename, so that the
// order of flushes and renames a save makes can be seen.
namespace {
bool recording = false;
std::vector<std::string> diskCalls;

// readlink writes no terminating zero, so the string is built from the returned length. A failed
// lookup gives "?", which shows up in the comparison and does not disturb the save.
std::string PathOf(int fd)
{
    char buf[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
    return n > 0 ? fs::path(std::string(buf, static_cast<size_t>(n))).filename().string() : "?";
}
} // namespace

extern "C" int fsync(int fd)
{
    using Fn = int (*)(int);
    // RTLD_NEXT looks past this binary and so finds the next definition; calling fsync by name
    // would come back here and recurse.
    static const auto real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "fsync"));
    if (recording) {
        diskCalls.push_back("fsync " + PathOf(fd));
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    using Fn = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "rename"));
    if (recording) {
        diskCalls.push_back("rename " + fs::path(from).filename().string());
    }
    return real(from, to);
}

namespace {

using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::QuickDatabase::QuickDBConstants;

struct Balance {
    float Value = 0.f;
    ENGINE_FIELDS(Value)
};

TEST(QuickDBDurabilityTest, ASaveFlushesTheFileBeforeTheRenameAndTheDirectoryAfter)
{
    TestSupport::TempDataDir dir;
    recording = true;
    diskCalls.clear();
    QuickDB::Set("credit", Balance{12.f});
    recording = false;
    // The key is new, so there is no older record to set aside and one rename is seen. The last
    // entry is the directory, whose flush makes the new name itself survive a power loss.
    EXPECT_EQ(diskCalls, (std::vector<std::string>{"fsync credit.data.tmp", "rename credit.data.tmp", "fsync QuickDB"}));
    EXPECT_EQ(QuickDB::Get("credit", Balance{}).Value, 12.f);
}

TEST(QuickDBDurabilityTest, PreferencesAreFlushedLikeRecords)
{
    TestSupport::TempDataDir dir;
    recording = true;
    diskCalls.clear();
    Engine::PlayerPrefs::SetInt("consent", 1);
    recording = false;
    EXPECT_EQ(diskCalls, (std::vector<std::string>{"fsync prefs.json.tmp", "rename prefs.json.tmp", "fsync data"}));
}

} // namespace
