// A purchase that saves the payment and the owned flag in one step (the currency's record carries
// the flag, which is then written under its own key, then the plain record again) against the two
// separate saves it replaced: what the safety costs on this disk.
#include "NorvixGames/CurrencySystem/GameCurrency.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/core/Application.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using NorvixGames::CurrencySystem::GameCurrency;
using NorvixGames::CurrencySystem::StoredRecord;

struct Owned {
    bool isPurchased = true;
    ENGINE_FIELDS(isPurchased)
};

class BenchDataDir {
public:
    BenchDataDir() {
        std::string pattern = (fs::temp_directory_path() / "drive-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        Engine::Application::SetPersistentDataPath(root);
    }
    ~BenchDataDir() {
        Engine::Application::SetPersistentDataPath({});
        std::error_code ec;
        fs::remove_all(root, ec);
    }

private:
    fs::path root;
};

GameCurrency Credit() {
    GameCurrency credit;
    credit.Identifier = "credit";
    credit.Name = "Credit";
    return credit;
}

void Purchase_TwoSaves(benchmark::State& state) {
    BenchDataDir dir;
    GameCurrency credit = Credit();
    for (auto _ : state) {
        credit.SetValueWithoutNotify(30000.f);
        credit.Decrease(25000.f, true);
        NorvixGames::QuickDatabase::QuickDB::Set("vehicle_coupe", Owned{});
    }
}

void Purchase_OneStep(benchmark::State& state) {
    BenchDataDir dir;
    GameCurrency credit = Credit();
    for (auto _ : state) {
        credit.SetValueWithoutNotify(30000.f);
        std::vector<StoredRecord> records;
        for (int64_t i = 0; i < state.range(0); ++i)
            records.push_back(StoredRecord::Of("vehicle_coupe-part" + std::to_string(i), Owned{}));
        if (!credit.Spend(25000.f, std::move(records))) state.SkipWithError("the purchase was refused");
    }
}

} // namespace

BENCHMARK(Purchase_TwoSaves)->Unit(benchmark::kMicrosecond);
BENCHMARK(Purchase_OneStep)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
