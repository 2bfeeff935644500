// QuickDB::Get and QuickDB::Set of a small record against the floor of plain file reads and
// writes of the same bytes (for Get: the bare system calls; for Set: the same flushes as the
// store does). Each floor runs first and leaves its time per operation; the QuickDB
// benchmark after it reports "x_floor", its own time per operation divided by the floor's.
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "engine/core/Application.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::QuickDatabase::QuickDBConstants;
namespace fs = std::filesystem;

namespace {

struct MaterialColorSaveData {
    Engine::Color color{0.5f, 0.25f, 0.5f, 0.5f};
    float intensity = 0.5f;
    float metallic = 0.25f;
    float smoothness = 0.5f;
    ENGINE_FIELDS(color, intensity, metallic, smoothness)
};

class BenchDataDir {
public:
    BenchDataDir()
    {
        std::string pattern = (fs::temp_directory_path() / "drive-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::abort();
        }
        root = pattern;
        Engine::Application::SetPersistentDataPath(root);
    }
    ~BenchDataDir()
    {
        Engine::Application::SetPersistentDataPath({});
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    const fs::path& Root() const { return root; }

private:
    fs::path root;
};

std::map<std::string, double>& FloorNanoseconds()
{
    static std::map<std::string, double> floors;
    return floors;
}

using Clock = std::chrono::steady_clock;

double NanosecondsPerOp(Clock::time_point start, benchmark::State& state)
{
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    return state.iterations() ? ns / static_cast<double>(state.iterations()) : 0.0;
}

void RecordFloor(const char* name, Clock::time_point start, benchmark::State& state)
{
    FloorNanoseconds()[name] = NanosecondsPerOp(start, state);
}

void ReportRatio(const char* floorName, Clock::time_point start, benchmark::State& state)
{
    const double own = NanosecondsPerOp(start, state);
    const auto it = FloorNanoseconds().find(floorName);
    if (it != FloorNanoseconds().end() && it->second > 0) {
        state.counters["x_floor"] = own / it->second;
    }
}

const std::string& RecordText()
{
    static const std::string text = Engine::Json::Write(MaterialColorSaveData{});
    return text;
}

void Floor_ReadFile(benchmark::State& state)
{
    BenchDataDir dir;
    const fs::path path = dir.Root() / "QuickDB" / "paint.data";
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << RecordText();
    const auto start = Clock::now();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(text);
    }
    RecordFloor("read", start, state);
    state.SetLabel(std::to_string(RecordText().size()) + " bytes");
}

// The floor QuickDB::Get is held to: the plain system calls of one read, open + fstat + read of
// st_size bytes + close, into a string.
void Floor_ReadSyscalls(benchmark::State& state)
{
    BenchDataDir dir;
    const fs::path path = dir.Root() / "QuickDB" / "paint.data";
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << RecordText();
    const auto start = Clock::now();
    for (auto _ : state) {
        std::string text;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            state.SkipWithError("read failed");
            break;
        }
        text.resize(static_cast<size_t>(info.st_size));
        if (::read(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            state.SkipWithError("short read");
        }
        ::close(fd);
        benchmark::DoNotOptimize(text);
    }
    RecordFloor("syscalls", start, state);
}

// The same read through C stdio, which skips the stream and locale set-up of an ifstream.
void Floor_ReadFileStdio(benchmark::State& state)
{
    BenchDataDir dir;
    const fs::path path = dir.Root() / "QuickDB" / "paint.data";
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << RecordText();
    const auto start = Clock::now();
    for (auto _ : state) {
        std::string text;
        if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
            char buf[512];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) {
                text.append(buf, n);
            }
            std::fclose(file);
        }
        benchmark::DoNotOptimize(text);
    }
    RecordFloor("read-stdio", start, state);
}

void QuickDB_Get(benchmark::State& state)
{
    BenchDataDir dir;
    QuickDB::Set("paint", MaterialColorSaveData{});
    const auto start = Clock::now();
    for (auto _ : state) {
        MaterialColorSaveData data = QuickDB::Get("paint", MaterialColorSaveData{});
        benchmark::DoNotOptimize(data);
    }
    ReportRatio("syscalls", start, state);
    state.counters["x_ifstream"] = NanosecondsPerOp(start, state) / std::max(1.0, FloorNanoseconds()["read"]);
    state.counters["x_read-stdio"] = NanosecondsPerOp(start, state) / std::max(1.0, FloorNanoseconds()["read-stdio"]);
}

void QuickDB_GetMissing(benchmark::State& state)
{
    BenchDataDir dir;
    const auto start = Clock::now();
    for (auto _ : state) {
        MaterialColorSaveData data = QuickDB::Get("absent", MaterialColorSaveData{});
        benchmark::DoNotOptimize(data);
    }
    ReportRatio("syscalls", start, state);
}

void Floor_WriteFile(benchmark::State& state)
{
    BenchDataDir dir;
    const fs::path path = dir.Root() / "QuickDB" / "paint.data";
    fs::create_directories(path.parent_path());
    const auto start = Clock::now();
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << RecordText();
    }
    RecordFloor("write", start, state);
}

// The plain write that also keeps the old file until the new one is complete.
void Floor_WriteFileAndRename(benchmark::State& state)
{
    BenchDataDir dir;
    const fs::path path = dir.Root() / "QuickDB" / "paint.data";
    const fs::path temp = dir.Root() / "QuickDB" / "paint.data.tmp";
    fs::create_directories(path.parent_path());
    const auto start = Clock::now();
    for (auto _ : state) {
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << RecordText();
        }
        std::rename(temp.c_str(), path.c_str());
    }
    RecordFloor("write+rename", start, state);
}

// The floor QuickDB::Set is held to: the same bytes through a temporary file that is flushed
// before the rename, and the directory flushed after it, so that a power loss keeps a record.
void Floor_DurableWrite(benchmark::State& state)
{
    BenchDataDir dir;
    const fs::path folder = dir.Root() / "QuickDB";
    const fs::path path = folder / "paint.data";
    const fs::path temp = folder / "paint.data.tmp";
    fs::create_directories(folder);
    const std::string& text = RecordText();
    const auto start = Clock::now();
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
            state.SkipWithError("durable write failed");
            break;
        }
        const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dirFd);
        ::close(dirFd);
    }
    RecordFloor("durable-write", start, state);
}

void QuickDB_Set(benchmark::State& state)
{
    BenchDataDir dir;
    const MaterialColorSaveData data;
    const auto start = Clock::now();
    for (auto _ : state) {
        QuickDB::Set("paint", data);
    }
    ReportRatio("durable-write", start, state);
    // Against the unflushed floors: what the durability costs on this disk.
    state.counters["x_write"] = NanosecondsPerOp(start, state) / std::max(1.0, FloorNanoseconds()["write"]);
    state.counters["x_write+rename"] =
        NanosecondsPerOp(start, state) / std::max(1.0, FloorNanoseconds()["write+rename"]);
}

} // namespace

BENCHMARK(Floor_ReadSyscalls);
BENCHMARK(Floor_ReadFile);
BENCHMARK(Floor_ReadFileStdio);
BENCHMARK(QuickDB_Get);
BENCHMARK(QuickDB_GetMissing);
BENCHMARK(Floor_WriteFile);
BENCHMARK(Floor_WriteFileAndRename);
BENCHMARK(Floor_DurableWrite);
BENCHMARK(QuickDB_Set);
