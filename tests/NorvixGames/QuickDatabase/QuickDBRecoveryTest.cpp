/*
 * Damages, removes or replaces record files behind the store's back and checks what reads and
 * saves do next. A save keeps the record it replaces as a ".bak" file; a read that meets a damaged
 * record moves it to a ".damaged" name, logs an error and falls back to the ".bak", or to the
 * caller's default if there is none. The fixture gives the tests raw access to the files, and many
 * of them save twice first because a backup exists only after a second save.
 */
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "engine/core/Log.h"

#include "tests/TestSupport/CaseName.h"
#include "tests/TestSupport/TempDataDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Engine::Log;
using Engine::LogLevel;
using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::QuickDatabase::QuickDBConstants;
using TestSupport::PrintTo;

struct Credit {
    float Value = 0.f;
    int Count = 0;
    ENGINE_FIELDS(Value, Count)
};

class QuickDBRecoveryTest : public ::testing::Test {
protected:
    static fs::path Record(const char* name = "credit") { return QuickDBConstants::DATABASE_PATH() / (std::string(name) + ".data"); }

    // Bypasses the store, so no backup, flush or rename takes place. The parent directory must
    // already exist, because ofstream does not create it.
    static void WriteRaw(const fs::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    static std::string ReadRaw(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TestSupport::TempDataDir dir;
};

struct Damage {
    const char* name;
    const char* text;
};

// The parameter interface is added separately because the base fixture also serves the plain
// TEST_F cases.
class QuickDBDamagedRecordTest : public QuickDBRecoveryTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(QuickDBDamagedRecordTest, LoadsTheLastGoodVersionAndKeepsTheDamagedFileAside)
{
    QuickDB::Set("credit", Credit{75000.f, 1});
    // This second save turns the 75000 record into the backup. The damage then hits the 75500
    // record, so a read has to give 75000 and count 1.
    QuickDB::Set("credit", Credit{75500.f, 2});
    WriteRaw(Record(), GetParam().text);

    Log::Capture log;
    const Credit loaded = QuickDB::Get("credit", Credit{});
    EXPECT_EQ(loaded.Value, 75000.f);
    EXPECT_EQ(loaded.Count, 1);
    // Exactly one entry: the fallback is reported once, as an error that names the file set aside.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "credit.data.damaged"));
    EXPECT_EQ(ReadRaw(Record().string() + ".damaged"), GetParam().text);

    // The last good version keeps standing in until the next save, which does not lose it.
    EXPECT_EQ(QuickDB::Get("credit", Credit{}).Value, 75000.f);
    QuickDB::Set("credit", Credit{76000.f, 3});
    EXPECT_EQ(QuickDB::Get("credit", Credit{}).Value, 76000.f);
    EXPECT_EQ(ReadRaw(Record().string() + ".damaged"), GetParam().text);
}

// The last three are well-formed JSON with numbers that do not fit: 1e39 fits a double but exceeds
// the float maximum of about 3.4e38, 1e400 exceeds even a double, and 99999999999 exceeds a 32-bit
// int. They count as damage and are not clamped.
INSTANTIATE_TEST_SUITE_P(Damages, QuickDBDamagedRecordTest,
    ::testing::Values(Damage{"empty", ""}, Damage{"truncated", "{\"Value\":755"}, Damage{"garbage", "\x7f\x45\x4c\x46\x02"},
        Damage{"not_an_object", "[1,2]"}, Damage{"float_beyond_range", "{\"Value\":1e39,\"Count\":2}"},
        Damage{"double_beyond_range", "{\"Value\":1e400,\"Count\":2}"},
        Damage{"integer_beyond_range", "{\"Value\":1,\"Count\":99999999999}"}),
    TestSupport::CaseName());

TEST_F(QuickDBRecoveryTest, ADamagedRecordWithoutAGoodVersionGivesTheDefaultAndIsNeverOverwritten)
{
    // No save has run yet, so the directory has to be made by hand before the raw write.
    fs::create_directories(QuickDBConstants::DATABASE_PATH());
    WriteRaw(Record(), "{\"Value\":");
    Log::Capture log;
    EXPECT_EQ(QuickDB::Get("credit", Credit{5.f, 0}).Value, 5.f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no good version"));

    // A second damaged file takes a new name beside the first.
    WriteRaw(Record(), "{\"Value\":2");
    // No read comes between the damage and this save, so the save itself must notice the bad file
    // and set it aside before replacing it. That gives the second of the two errors counted below.
    QuickDB::Set("credit", Credit{9.f, 0});
    EXPECT_EQ(ReadRaw(Record().string() + ".damaged"), "{\"Value\":");
    EXPECT_EQ(ReadRaw(Record().string() + ".damaged-2"), "{\"Value\":2");
    EXPECT_EQ(QuickDB::Get("credit", Credit{}).Value, 9.f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(QuickDBRecoveryTest, ASaveKeepsTheRecordItReplacesAsTheLastGoodVersion)
{
    QuickDB::Set("credit", Credit{1.f, 0});
    QuickDB::Set("credit", Credit{2.f, 0});
    EXPECT_EQ(ReadRaw(Record().string() + ".bak"), "{\"Value\":1,\"Count\":0}");

    // A crash between the two renames leaves only the last good version.
    fs::remove(Record());
    // The backup alone is enough for the key to exist, and both the typed and the raw read use it.
    EXPECT_TRUE(QuickDB::Has("credit"));
    EXPECT_EQ(QuickDB::Get("credit", Credit{}).Value, 1.f);
    EXPECT_EQ(QuickDB::GetDataString("credit"), "{\"Value\":1,\"Count\":0}");

    QuickDB::Set("credit", Credit{3.f, 0});
    EXPECT_EQ(QuickDB::Get("credit", Credit{}).Value, 3.f);
}

TEST_F(QuickDBRecoveryTest, AFifoInPlaceOfARecordIsRefusedWithoutBlocking)
{
    QuickDB::Set("credit", Credit{1.f, 0});
    QuickDB::Set("credit", Credit{2.f, 0});
    fs::remove(Record());
    // Opening a FIFO for reading normally waits for a writer. A store that did so would hang here,
    // not fail an expectation.
    ASSERT_EQ(::mkfifo(Record().c_str(), 0666), 0);
    Log::Capture log;
    EXPECT_EQ(QuickDB::Get("credit", Credit{}).Value, 1.f);
    EXPECT_TRUE(fs::is_fifo(Record().string() + ".damaged"));

    ASSERT_EQ(::mkfifo(Record().c_str(), 0666), 0);
    ASSERT_EQ(::mkfifo((Record().string() + ".tmp").c_str(), 0666), 0);
    // With something unreadable in the record's place, the raw read throws although a backup
    // exists; it falls back when the record is missing, as the test above shows. It also leaves
    // the FIFO where it is, so the next save is what moves it to ".damaged-2".
    EXPECT_THROW(QuickDB::GetDataString("credit"), fs::filesystem_error);
    QuickDB::Set("credit", Credit{4.f, 0});
    EXPECT_EQ(QuickDB::Get("credit", Credit{}).Value, 4.f);
    EXPECT_TRUE(fs::is_fifo(Record().string() + ".damaged-2"));
}

TEST_F(QuickDBRecoveryTest, ARecordThatReadsLeavesNoLogAndMissingRecordsCreateNothing)
{
    Log::Capture log;
    EXPECT_EQ(QuickDB::Get("credit", Credit{7.f, 0}).Value, 7.f);
    // A read of a missing key must not create the store's directory as a side effect.
    EXPECT_FALSE(fs::exists(QuickDBConstants::DATABASE_PATH()));
    QuickDB::Set("credit", Credit{1.f, 0});
    EXPECT_EQ(QuickDB::Get("credit", Credit{}).Value, 1.f);
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
