/*
 * Pins down the store's contract through real files in a temporary data directory: file names,
 * exact bytes, key checks, defaults, failures and value round trips. Tests either save through the
 * store and inspect the file, or plant a file by hand and read it through the store. Small record
 * types cover the field kinds, and the ISaveLoad owners check that the extension calls reach the
 * same records as direct calls. Because the expected bytes are spelled out, a change in field
 * names, order or number format fails here.
 */
#include "NorvixGames/QuickDatabase/ISaveLoadExtensions.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "NorvixGames/QuickDatabase/SerializableUColor.h"

#include "tests/TestSupport/TempDataDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include <sys/resource.h>

using namespace NorvixGames::QuickDatabase;
namespace fs = std::filesystem;

namespace {

struct AudioData {
    float Density = 1.f;
    ENGINE_FIELDS(Density)
};

struct MaterialColorSaveData {
    Engine::Color color;
    float intensity = 0.f;
    float metallic = 0.f;
    float smoothness = 0.f;
    ENGINE_FIELDS(color, intensity, metallic, smoothness)
};

struct LevelSaveData {
    bool isCompleted = false;
    ENGINE_FIELDS(isCompleted)
};

// The member initialisers differ from Fallback in every field, so a test can tell a record built
// from a partial file from the default handed to Get.
struct Probe {
    float Density = 1.f;
    int count = 7;
    std::string name = "initial";
    ENGINE_FIELDS(Density, count, name)

    bool operator==(const Probe&) const = default;
};

struct TimeData {
    Engine::DateTime QuitTime;
    ENGINE_FIELDS(QuitTime)
};

struct FloatData {
    float value = 0.f;
    ENGINE_FIELDS(value)
};

const Probe Fallback{-9.f, -9, "fallback"};

class QuickDBTest : public ::testing::Test {
protected:
    // Asks for the path on each call and does not cache it, since a test may move the data
    // directory half-way.
    static fs::path Db() { return QuickDBConstants::DATABASE_PATH(); }

    static std::string ReadFile(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Creates the parent directories, so a test can plant a file before any save has run. Opening
    // the stream truncates what was there.
    static void WriteFile(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    TestSupport::TempDataDir dir;
};

TEST_F(QuickDBTest, DirectoryFollowsTheDataDirectoryOnEveryCall)
{
    EXPECT_EQ(Db(), dir.DataPath() / "QuickDB");
    // Nothing is reopened or reset after the move; the next path lookup must already use the new
    // location.
    Engine::Application::SetPersistentDataPath(dir.Root() / "moved");
    EXPECT_EQ(Db(), dir.Root() / "moved" / "QuickDB");
    EXPECT_EQ(QuickDB::FILE_EXTENSION, ".data");
}

TEST_F(QuickDBTest, FirstRunGetGivesTheDefaultAndCreatesNothing)
{
    EXPECT_EQ(QuickDB::Get("frame_rate", Fallback), Fallback);
    EXPECT_FALSE(QuickDB::Has("frame_rate"));
    // Even the data directory above the store stays absent after a read and an existence check.
    EXPECT_FALSE(fs::exists(dir.DataPath()));
}

TEST_F(QuickDBTest, FilesHoldExactlyTheCompactRecord)
{
    QuickDB::Set("audio_data", AudioData{0.5f});
    // The fractions are sums of powers of two, so they have short exact decimal forms and the
    // expected text holds no rounding.
    QuickDB::Set("car-paint", MaterialColorSaveData{{0.5f, 0.25f, 0.5f, 0.5f}, 0.5f, 0.25f, 0.5f});
    QuickDB::Set("level_1", LevelSaveData{true});

    const struct {
        const char* file;
        const char* bytes;
    } cases[] = {
        {"audio_data.data", R"({"Density":0.5})"},
        {"car-paint.data", R"({"color":{"r":0.5,"g":0.25,"b":0.5,"a":0.5},"intensity":0.5,"metallic":0.25,"smoothness":0.5})"},
        {"level_1.data", R"({"isCompleted":true})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFile(Db() / c.file), c.bytes) << c.file;
        // The file name, extension included, also serves as the key here.
        EXPECT_EQ(QuickDB::GetDataString(c.file), c.bytes) << c.file;
    }
    EXPECT_TRUE(QuickDB::Get("level_1", LevelSaveData{}).isCompleted);
}

TEST_F(QuickDBTest, AKeyWithAndWithoutTheExtensionNameOneFile)
{
    QuickDB::Set("garage", Probe{2.f, 1, "a"});
    EXPECT_EQ(QuickDB::Get("garage.data", Fallback), (Probe{2.f, 1, "a"}));
    QuickDB::Set("garage.data", Probe{3.f, 2, "b"});
    EXPECT_EQ(QuickDB::Get("garage", Fallback), (Probe{3.f, 2, "b"}));
    EXPECT_TRUE(QuickDB::Has("garage.data"));
    EXPECT_TRUE(fs::exists(Db() / "garage.data"));
    // The second save may leave a backup beside the record. Its last extension is ".bak", so it is
    // not counted, and a result of 2 would mean a file such as "garage.data.data".
    const auto records = std::count_if(fs::directory_iterator(Db()), fs::directory_iterator(),
        [](const fs::directory_entry& e) { return e.path().extension() == ".data"; });
    EXPECT_EQ(records, 1);
}

// Missing directories on the way are created by the save, more than one level deep if needed.
TEST_F(QuickDBTest, SlashesInAKeyMakeSubdirectories)
{
    QuickDB::Set("vehicles/pickup", Probe{4.f, 4, "p"});
    QuickDB::Set("a/b/c", Probe{});
    EXPECT_EQ(ReadFile(Db() / "vehicles" / "pickup.data"), R"({"Density":4,"count":4,"name":"p"})");
    EXPECT_TRUE(fs::is_regular_file(Db() / "a" / "b" / "c.data"));
    EXPECT_EQ(QuickDB::Get("vehicles/pickup", Fallback).count, 4);
}

TEST_F(QuickDBTest, BlankKeysThrowBeforeTouchingTheDisk)
{
    struct Owner : ISaveLoad<Probe> {
        std::string key;
        std::string SaveKey() const override { return key; }
        Probe OnSave() override { return {}; }
        // A blank key must be refused before the owner is told anything, so any call here is a
        // failure.
        void OnLoad(std::optional<Probe>) override { ADD_FAILURE() << "OnLoad called"; }
    };
    // Compares the whole message, so an invalid_argument thrown for another reason does not pass.
    // Another exception type is not caught and fails the test.
    const auto expectBlank = [](auto&& call, const std::string& what) {
        try {
            call();
            ADD_FAILURE() << what << " did not throw";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Key can not be empty") << what;
        }
    };
    // The last two keys are the UTF-8 forms of the no-break space and the ideographic space, the
    // latter followed by a plain one. A check that knows ASCII white space alone would accept
    // them.
    for (const char* key : {"", " ", "   ", "\t\r\n", "\xC2\xA0", "\xE3\x80\x80 "}) {
        const std::string k = key;
        expectBlank([&] { QuickDB::Set(k, Probe{}); }, "Set '" + k + "'");
        expectBlank([&] { QuickDB::Get(k, Probe{}); }, "Get '" + k + "'");
        expectBlank([&] { QuickDB::Has(k); }, "Has '" + k + "'");
        expectBlank([&] { QuickDB::GetDataString(k); }, "GetDataString '" + k + "'");
        // The colour overloads take their own path into the store, so their key check is tested as
        // well.
        expectBlank([&] { QuickDB::Set(k, Engine::Color::White()); }, "Set colour '" + k + "'");
        Owner owner;
        owner.key = k;
        expectBlank([&] { ISaveLoadExtensions::Save(owner); }, "Save '" + k + "'");
        expectBlank([&] { ISaveLoadExtensions::Load(owner); }, "Load '" + k + "'");
        expectBlank([&] { ISaveLoadExtensions::HasSave(owner); }, "HasSave '" + k + "'");
    }
    // A typed variable makes the call pass a null character pointer. It must give the same
    // exception as a blank key; building a std::string from it unchecked would be undefined.
    const char* null = nullptr;
    expectBlank([&] { QuickDB::Has(null); }, "Has null");
    expectBlank([&] { QuickDB::Get(null, Probe{}); }, "Get null");
    expectBlank([&] { QuickDB::Set(null, Probe{}); }, "Set null");
    expectBlank([&] { QuickDB::GetDataString(null); }, "GetDataString null");
    expectBlank([&] { QuickDB::Get(null, Engine::Color::White()); }, "Get colour null");
    EXPECT_FALSE(fs::exists(dir.DataPath()));
}

TEST_F(QuickDBTest, KeysThatWouldLeaveTheStoreThrowBeforeTouchingTheDisk)
{
    struct Owner : ISaveLoad<Probe> {
        std::string key;
        std::string SaveKey() const override { return key; }
        Probe OnSave() override { return {}; }
        void OnLoad(std::optional<Probe>) override { ADD_FAILURE() << "OnLoad called"; }
    };
    // The explicit lengths keep the zero bytes in the strings; without them "ab\0cd" would end at
    // "ab" and be an ordinary key. "a/.." is refused although it would stay inside the store,
    // because any ".." component is.
    const std::vector<std::string> keys{std::string("ab\0cd", 5), std::string("\0", 1), "..", "../escape",
                                        "a/../../escape", "a/..", "/abs/x", "/"};
    for (const std::string& k : keys) {
        Owner owner;
        owner.key = k;
        EXPECT_THROW(QuickDB::Set(k, Probe{}), std::invalid_argument) << k;
        EXPECT_THROW(QuickDB::Get(k, Probe{}), std::invalid_argument) << k;
        EXPECT_THROW(QuickDB::Has(k), std::invalid_argument) << k;
        EXPECT_THROW(QuickDB::GetDataString(k), std::invalid_argument) << k;
        EXPECT_THROW(ISaveLoadExtensions::Save(owner), std::invalid_argument) << k;
        EXPECT_THROW(QuickDB::Delete(owner), std::invalid_argument) << k;
    }
    EXPECT_FALSE(fs::exists(dir.DataPath()));
    EXPECT_FALSE(fs::exists(dir.Root() / "escape"));
    EXPECT_FALSE(fs::exists("/abs/x.data"));

    // Dots that are not a whole component stay ordinary names.
    QuickDB::Set("a..b/..c", Probe{});
    EXPECT_TRUE(fs::exists(Db() / "a..b" / "..c.data"));
}

TEST_F(QuickDBTest, ANonFiniteFloatIsRefusedAndThePreviousRecordStays)
{
    QuickDB::Set("probe", Probe{5.f, 5, "old"});
    QuickDB::Set("paint", MaterialColorSaveData{});
    // The bytes are kept for the comparison after the loop, which shows that nine refused saves
    // changed nothing.
    const std::string probe = ReadFile(Db() / "probe.data");
    const std::string paint = ReadFile(Db() / "paint.data");
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        try {
            QuickDB::Set("probe", Probe{bad, 6, "new"});
            ADD_FAILURE() << "a non-finite field was written";
        } catch (const std::invalid_argument& e) {
            // The message has to name the offending field, so that the caller can find it in a
            // larger record.
            EXPECT_NE(std::string(e.what()).find("Density"), std::string::npos) << e.what();
        }
        MaterialColorSaveData colour;
        // Puts the bad value one level down, so the check must also reach nested fields.
        colour.color.g = bad;
        EXPECT_THROW(QuickDB::Set("paint", colour), std::invalid_argument);
        EXPECT_THROW(QuickDB::Set("paint", Engine::Color(bad, 0.f, 0.f, 1.f)), std::invalid_argument);
    }
    EXPECT_EQ(ReadFile(Db() / "probe.data"), probe);
    EXPECT_EQ(ReadFile(Db() / "paint.data"), paint);
    // The refusal must come without a half-made temporary file left behind.
    EXPECT_FALSE(fs::exists(Db() / "probe.data.tmp"));
}

TEST_F(QuickDBTest, EmptyOrUnparsableFilesReadAsTheDefaultAndAreMovedAsideUnchanged)
{
    // Some of these are valid JSON but not an object, and "{}{}" is a whole object with more text
    // after it. They are treated like broken text.
    const char* contents[] = {"", "garbage", "[1,2]", "5", "null", "\"text\"", "{\"Density\":", "{}{}", "\xEF\xBB"};
    int n = 0;
    for (const char* text : contents) {
        WriteFile(Db() / "broken.data", text);
        EXPECT_EQ(QuickDB::Get("broken", Fallback), Fallback) << text;
        // The first file set aside gets the bare suffix and later ones are numbered from 2:
        // ".damaged", ".damaged-2", ".damaged-3". An earlier one is not overwritten.
        const std::string aside = ++n == 1 ? "broken.data.damaged" : "broken.data.damaged-" + std::to_string(n);
        EXPECT_EQ(ReadFile(Db() / aside), text);
        // The files were planted by hand, so there is no backup, and once the bad file is moved
        // the key no longer exists.
        EXPECT_FALSE(QuickDB::Has("broken"));
    }
}

// A file that parses as an object never yields Fallback. Reading starts from a new Probe and
// overwrites the members it finds, so {"count":3} gives density 1, count 3 and the name "initial".
TEST_F(QuickDBTest, MissingMembersKeepTheNewRecordsValuesAndExtrasAreIgnored)
{
    const struct {
        const char* text;
        Probe expected;
    } cases[] = {
        {"{}", Probe{}},
        {R"({"count":3})", Probe{1.f, 3, "initial"}},
        {R"({"name":"n","unknown":[1,{"x":2}],"Density":1e0})", Probe{1.f, 7, "n"}},
        {R"({"count":"three","Density":2})", Probe{2.f, 7, "initial"}},
    };
    for (const auto& c : cases) {
        WriteFile(Db() / "probe.data", c.text);
        EXPECT_EQ(QuickDB::Get("probe", Fallback), c.expected) << c.text;
    }
}

TEST_F(QuickDBTest, GetDataStringReadsAfreshAndAMissingFileIsNotFound)
{
    try {
        QuickDB::GetDataString("nothing");
        ADD_FAILURE() << "no throw";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
        // The error carries the full path of the record, extension added, not the key as given.
        EXPECT_EQ(e.path1(), Db() / "nothing.data");
    }
    WriteFile(Db() / "raw.data", "{ \"hand\" : 1 }\n");
    // The text comes back byte for byte, with its spaces and final newline, and is not parsed.
    EXPECT_EQ(QuickDB::GetDataString("raw"), "{ \"hand\" : 1 }\n");
    WriteFile(Db() / "raw.data", "x");
    EXPECT_EQ(QuickDB::GetDataString("raw"), "x");
}

TEST_F(QuickDBTest, OtherReadFailuresReachTheCaller)
{
    // A directory in the record's place is an error, not a missing or damaged record, so Get
    // throws and does not hide it behind the default. Has still says false.
    fs::create_directories(Db() / "folder.data");
    EXPECT_THROW(QuickDB::Get("folder", Fallback), fs::filesystem_error);
    EXPECT_THROW(QuickDB::GetDataString("folder"), fs::filesystem_error);
    EXPECT_FALSE(QuickDB::Has("folder"));
}

TEST_F(QuickDBTest, SetReplacesTheWholeFile)
{
    // The long record comes first, so that writing the short one over it in place would leave a
    // tail of the old text.
    QuickDB::Set("probe", Probe{1.f, 1, std::string(500, 'x')});
    QuickDB::Set("probe", Probe{2.f, 2, "y"});
    EXPECT_EQ(ReadFile(Db() / "probe.data"), R"({"Density":2,"count":2,"name":"y"})");
    EXPECT_FALSE(fs::exists(Db() / "probe.data.tmp"));
}

TEST_F(QuickDBTest, FailedWriteThrowsAndLeavesThePreviousRecord)
{
    QuickDB::Set("probe", Probe{5.f, 5, "old"});
    const std::string before = ReadFile(Db() / "probe.data");

    // A directory under the temporary file's name makes the save fail at its start. It is removed
    // afterwards so that the next save can get as far as writing.
    fs::create_directories(Db() / "probe.data.tmp");
    EXPECT_THROW(QuickDB::Set("probe", Probe{6.f, 6, "new"}), fs::filesystem_error);
    EXPECT_EQ(ReadFile(Db() / "probe.data"), before);
    fs::remove(Db() / "probe.data.tmp");

    // A file-size limit makes the write stop part-way, as a full disk would.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, the write fails with EFBIG
    // instead, which the store can report as file_too_large.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Just the soft limit is lowered, so the old value can be put back without privileges. The
    // record holds a name of 1000 characters and cannot fit into 64 bytes.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        QuickDB::Set("probe", Probe{7.f, 7, std::string(1000, 'z')});
    } catch (const fs::filesystem_error& e) {
        threw = e.code() == std::errc::file_too_large;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The limit and the handler apply to the whole process, so they are restored before the
    // results are checked.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(threw);
    EXPECT_EQ(ReadFile(Db() / "probe.data"), before);
    // Here the store had created the temporary file itself, so it has to remove it after the
    // failed write.
    EXPECT_FALSE(fs::exists(Db() / "probe.data.tmp"));
    EXPECT_EQ(QuickDB::Get("probe", Fallback), (Probe{5.f, 5, "old"}));
}

TEST_F(QuickDBTest, DirectoryThatCannotBeCreatedThrows)
{
    // The key needs "blocker" to be a directory, but a plain file already has that name.
    WriteFile(Db() / "blocker", "file in the way");
    EXPECT_THROW(QuickDB::Set("blocker/inner", Probe{}), fs::filesystem_error);
}

TEST_F(QuickDBTest, DateTimeReadsBackToTheSameTickThroughAFile)
{
    // The text below has seven decimals, one per tick: 1,234,567 ticks are 0.1234567 seconds.
    // Dropping even the last digit would change the tick count.
    const Engine::DateTime quit = Engine::DateTime(2026, 12, 26, 9, 45, 17).AddTicks(1'234'567);
    QuickDB::Set("internet_time", TimeData{quit});
    EXPECT_EQ(ReadFile(Db() / "internet_time.data"), R"({"QuitTime":"2026-12-26T09:45:17.1234567Z"})");
    EXPECT_EQ(QuickDB::Get("internet_time", TimeData{}).QuitTime.Ticks(), quit.Ticks());

    WriteFile(Db() / "internet_time.data", "{}");
    // The file exists but lacks the member, so the value is that of a new TimeData, not the
    // default passed in.
    EXPECT_EQ(QuickDB::Get("internet_time", TimeData{quit}).QuitTime, Engine::DateTime::MinValue());
}

TEST_F(QuickDBTest, FloatsReadBackBitExactThroughAFile)
{
    // Covers the edges of the type: the largest value, the smallest normal and subnormal ones,
    // negative zero, and fractions such as 1/3 with no exact decimal form.
    const float cases[] = {0.1f,
                           1e-30f,
                           3.4e38f,
                           FLT_MAX,
                           -0.0f,
                           FLT_MIN,
                           std::numeric_limits<float>::denorm_min(),
                           1.0e-40f,
                           7.038531e-26f,
                           1.f / 3.f,
                           -123456.789f};
    for (const float value : cases) {
        QuickDB::Set("float", FloatData{value});
        // Compares bits because == treats -0.0 and 0.0 as equal. The default of 42 is not among
        // the cases, so a read that fell back to it would be noticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(QuickDB::Get("float", FloatData{42.f}).value), std::bit_cast<uint32_t>(value))
            << ReadFile(Db() / "float.data");
    }
}

TEST_F(QuickDBTest, ColourPairStoresTheFourChannels)
{
    const Engine::Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    const Engine::Color missing = QuickDB::Get("paint", fallback);
    // The default comes back bit for bit, with no trip through text or rounding.
    EXPECT_EQ(std::bit_cast<uint32_t>(missing.b), std::bit_cast<uint32_t>(0.3f));

    QuickDB::Set("paint", Engine::Color(0.5f, 0.25f, 0.125f, 1.f));
    EXPECT_EQ(ReadFile(Db() / "paint.data"), R"({"r":0.5,"g":0.25,"b":0.125,"a":1})");
    const Engine::Color back = QuickDB::Get("paint", fallback);
    EXPECT_EQ(back.r, 0.5f);
    EXPECT_EQ(back.g, 0.25f);
    EXPECT_EQ(back.b, 0.125f);
    EXPECT_EQ(back.a, 1.f);
    // The colour overload and SerializableUColor share one format, so a record written through one
    // reads through the other.
    EXPECT_EQ(QuickDB::Get("paint", SerializableUColor()).ToUColor().g, 0.25f);
}

// Keeps what OnLoad receives apart from what OnSave gives out, so a load cannot look right merely
// because the owner's own data never changed.
class Wallet : public ISaveLoad<Probe> {
public:
    std::string SaveKey() const override { return "wallet"; }
    Probe OnSave() override { return current; }
    void OnLoad(std::optional<Probe> data) override
    {
        ++loads;
        loaded = std::move(data);
    }

    Probe current{3.5f, 12, "coins"};
    // Starts out filled, so it becomes empty only if OnLoad is really called with nothing.
    std::optional<Probe> loaded = Probe{};
    int loads = 0;
};

TEST_F(QuickDBTest, SaveLoadRoundTripAndNothingStoredReadsAsEmpty)
{
    Wallet wallet;
    EXPECT_FALSE(ISaveLoadExtensions::HasSave(wallet));
    ISaveLoadExtensions::Load(wallet);
    // OnLoad runs even when nothing is stored and gets an empty optional; an owner has to handle
    // that case.
    EXPECT_EQ(wallet.loads, 1);
    EXPECT_FALSE(wallet.loaded.has_value());
    EXPECT_FALSE(fs::exists(dir.DataPath()));

    ISaveLoadExtensions::Save(wallet);
    EXPECT_TRUE(ISaveLoadExtensions::HasSave(wallet));
    EXPECT_EQ(QuickDB::GetDataString("wallet"), R"({"Density":3.5,"count":12,"name":"coins"})");
    ISaveLoadExtensions::Load(wallet);
    ASSERT_TRUE(wallet.loaded.has_value());
    EXPECT_EQ(*wallet.loaded, wallet.current);

    WriteFile(Db() / "wallet.data", "not json");
    // One save has left no backup, so the unreadable file counts as nothing stored and the earlier
    // data is replaced by an empty optional.
    QuickDB::Load(wallet);
    EXPECT_FALSE(wallet.loaded.has_value());

    ISaveLoadExtensions::Delete(wallet);
    EXPECT_FALSE(QuickDB::HasSave(wallet));
    // Deleting a key that has no record is not an error.
    EXPECT_NO_THROW(ISaveLoadExtensions::Delete(wallet));
}

} // namespace
