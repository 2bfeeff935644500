/*
 * Checks that buying with a GameCurrency is all or nothing on disk: the price is taken and the
 * item's records are stored, or neither happens. Each test starts from a saved balance of 1000,
 * buys a coupe with its paint for 600, and compares the result with the Before and After outcomes,
 * both in the running session and after a simulated restart. Failures come from injected write
 * errors and from a child process that exits partway through. The remaining tests cover refused
 * amounts, damaged saves, rounding and held credit.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "NorvixGames/CurrencySystem/GameCurrency.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/WriteFaults.h"

using namespace NorvixGames::CurrencySystem;
using Engine::ScopedWriteFaults;
using Engine::WriteFaults;
using Engine::WriteStep;
using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::QuickDatabase::QuickDBConstants;

namespace {

namespace fs = std::filesystem;
using TestSupport::PrintTo;

struct Owned {
    bool isPurchased = false;
    ENGINE_FIELDS(isPurchased)
};

struct Paint {
    float metallic = 0.f;
    ENGINE_FIELDS(metallic)
};

// What a later start finds: the balance and whether each part of the purchase is there.
struct Outcome {
    float balance;
    bool owned;
    float metallic;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "{balance " << o.balance << ", owned " << o.owned << ", metallic " << o.metallic << "}";
}

const Outcome Before{1000.f, false, 0.f};
const Outcome After{400.f, true, 0.75f};

class GameCurrencyPurchaseTest : public TestSupport::RuntimeTest {
protected:
    ScopedWriteFaults faults;
    GameCurrency currency;

    void SetUp() override { Reset(); }

    // Faults are cleared first, or one still armed could hit the save below. The balance is saved
    // because Restart reads it from the store and not from this object.
    void Reset() {
        WriteFaults::Clear();
        fs::remove_all(QuickDBConstants::DATABASE_PATH());
        currency = GameCurrency();
        currency.Identifier = "test_credit";
        currency.Name = "Credit";
        currency.SetValueWithoutNotify(1000.f);
        currency.SaveValue();
    }

    static std::vector<StoredRecord> Coupe() {
        return {StoredRecord::Of("coupe", Owned{true}), StoredRecord::Of("coupe-paint", Paint{0.75f})};
    }

    bool Buy() { return currency.Spend(600.f, Coupe()); }

    // A fresh start: the currency loads (settling what its record carries), then the parts are read.
    static Outcome Restart() {
        GameCurrency loaded;
        loaded.Identifier = "test_credit";
        loaded.LoadValue();
        return {loaded.Value(), QuickDB::Get("coupe", Owned{}).isPurchased, QuickDB::Get("coupe-paint", Paint{}).metallic};
    }

    // Loads no currency, unlike Restart, so a purchase whose records are still outstanding shows
    // here as a price paid without the item.
    Outcome InMemory() const {
        return {currency.Value(), QuickDB::Get("coupe", Owned{}).isPurchased, QuickDB::Get("coupe-paint", Paint{}).metallic};
    }
};

TEST_F(GameCurrencyPurchaseTest, APurchaseTakesThePriceAndStoresEveryRecordAndLeavesThePlainRecord) {
    Engine::Log::Capture log;
    EXPECT_TRUE(Buy());
    EXPECT_EQ(InMemory(), After);
    EXPECT_EQ(QuickDB::GetDataString("test_credit"), R"({"Value":400})");
    EXPECT_EQ(Restart(), After);
}

struct FaultCase {
    const char* name;
    WriteStep step;
    int error;
};

class GameCurrencyPurchaseFaultTest : public GameCurrencyPurchaseTest, public ::testing::WithParamInterface<FaultCase> {};

// Every write of the purchase (the balance, each record, the plain balance again) failed in turn.
TEST_P(GameCurrencyPurchaseFaultTest, AFailedWriteLeavesTheOldOrTheNewPurchaseNeverADebitWithoutTheItem) {
    const FaultCase& c = GetParam();
    // write is how many steps of this kind succeed before one fails: 0 hits the balance and 3 the
    // final plain balance. An injected count of 1 proves the purchase got that far. Either result
    // is allowed, but Spend's return value must agree with memory and with a restart.
    for (int write = 0; write < 4; ++write) {
        SCOPED_TRACE("write " + std::to_string(write));
        Reset();
        Engine::Log::Capture log;
        WriteFaults::FailNext(c.step, c.error, write);
        const bool bought = Buy();
        EXPECT_EQ(WriteFaults::FaultsInjected(), 1);
        EXPECT_EQ(InMemory(), bought ? After : Before);
        // The restart may write as well, and has to do so without faults.
        WriteFaults::Clear();
        EXPECT_EQ(Restart(), bought ? After : Before);
        if (!bought) EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the purchase could not be saved, nothing changed"));
    }
}

INSTANTIATE_TEST_SUITE_P(EachStep, GameCurrencyPurchaseFaultTest,
                         ::testing::Values(FaultCase{"open", WriteStep::Open, EROFS},
                                           FaultCase{"write", WriteStep::Write, ENOSPC},
                                           FaultCase{"fsync", WriteStep::Fsync, EIO},
                                           FaultCase{"rename", WriteStep::Rename, EIO},
                                           FaultCase{"directory_fsync", WriteStep::DirectoryFsync, EIO}),
                         TestSupport::CaseName());

TEST_F(GameCurrencyPurchaseTest, APurchaseKilledAtAnyStepOfAnyWriteIsFoundWholeOrNotAtAllByTheNextStart) {
    int steps = 0;
    // A first, undisturbed purchase counts the steps, which sets how many places there are to kill
    // the child.
    WriteFaults::OnStep([&](WriteStep) { ++steps; });
    ASSERT_TRUE(Buy());
    ASSERT_GT(steps, 0);
    bool sawBefore = false, sawAfter = false;
    // The last pass, with kill equal to steps, never triggers, so that child finishes the purchase
    // and exits with 0.
    for (int kill = 0; kill <= steps; ++kill) {
        SCOPED_TRACE("killed before step " + std::to_string(kill));
        Reset();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int seen = 0;
            WriteFaults::OnStep([&](WriteStep) {
                // With kill at 2, steps 0 and 1 run and the child ends before the third. _exit
                // skips destructors and exit handlers, so the child cannot tidy up the store that
                // the parent is about to read.
                if (seen++ == kill) ::_exit(9);
            });
            Buy();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), kill < steps ? 9 : 0);
        const Outcome found = Restart();
        EXPECT_TRUE(found == Before || found == After) << ::testing::PrintToString(found);
        sawBefore |= found == Before;
        sawAfter |= found == After;
    }
    // Seeing both outcomes shows that the kills fell on both sides of the point where the purchase
    // becomes binding.
    EXPECT_TRUE(sawBefore);
    EXPECT_TRUE(sawAfter);
}

TEST_F(GameCurrencyPurchaseTest, WhenNeitherTheRecordNorItsUndoCanBeWrittenTheNextSaveOrStartCompletesThePurchase) {
    Engine::Log::Capture log;
    // The first part fails to land, and so does putting the old balance back.
    WriteFaults::FailNext(WriteStep::Rename, EIO, 1);
    // The counts pick the writes: the second rename belongs to the coupe record, and the third
    // open is the undo, after the balance and the coupe. The balance on disk still carries the
    // unfinished records, so Spend reports success.
    WriteFaults::FailNext(WriteStep::Open, EIO, 2);
    EXPECT_TRUE(Buy());
    EXPECT_FLOAT_EQ(currency.Value(), 400.f);
    EXPECT_FALSE(QuickDB::Get("coupe", Owned{}).isPurchased);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "it is written again with the next save or start"));
    EXPECT_EQ(Restart(), After);

    Reset();
    WriteFaults::FailNext(WriteStep::Rename, EIO, 1);
    WriteFaults::FailNext(WriteStep::Open, EIO, 2);
    ASSERT_TRUE(Buy());
    // Any saving change will do here; it finishes the outstanding records and leaves 400 + 5 in a
    // plain record.
    currency.Increase(5, true);
    EXPECT_EQ(InMemory(), (Outcome{405.f, true, 0.75f}));
    EXPECT_EQ(QuickDB::GetDataString("test_credit"), R"({"Value":405})");
}

struct RefusedCase {
    const char* name;
    float balance;
    float amount;
};

class GameCurrencyRefusedSpendTest : public GameCurrencyPurchaseTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(GameCurrencyRefusedSpendTest, ARefusedDebitStoresNothingAndGrantsNothing) {
    const RefusedCase& c = GetParam();
    currency.SetValueWithoutNotify(c.balance);
    int notices = 0;
    currency.OnValueChange.Add([&](float, float) { ++notices; });
    Engine::Log::Capture log;
    EXPECT_FALSE(currency.Spend(c.amount, Coupe()));
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(QuickDB::Has("coupe"));
    EXPECT_FALSE(QuickDB::Has("coupe-paint"));
}

constexpr float Inf = std::numeric_limits<float>::infinity();

// Each case would slip past a plain balance check or corrupt the balance: a price of -5 would add
// money, comparisons with NaN are false, and an infinite balance less 600 is still infinite.
// ShortFunds is one credit under the price.
INSTANTIATE_TEST_SUITE_P(Cases, GameCurrencyRefusedSpendTest,
                         ::testing::Values(RefusedCase{"ShortFunds", 599.f, 600.f},
                                           RefusedCase{"NegativePrice", 1000.f, -5.f},
                                           RefusedCase{"NotANumber", 1000.f, std::numeric_limits<float>::quiet_NaN()},
                                           RefusedCase{"InfinitePrice", 1000.f, Inf},
                                           RefusedCase{"InfiniteBalance", Inf, 600.f}),
                         TestSupport::CaseName());

// 1e39 is valid JSON but exceeds the largest float, about 3.4e38. Loading must fall back to
// initialValue, and the save that follows must not destroy the only copy of the old text.
TEST_F(GameCurrencyPurchaseTest, ASavedAmountBeyondTheFloatRangeIsUnreadableKeptAsideAndNotOverwritten) {
    const fs::path store = QuickDBConstants::DATABASE_PATH();
    fs::remove_all(store);
    fs::create_directories(store);
    const std::string damaged = R"({"Value":1e39})";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the load.
    std::ofstream(store / "test_credit.data") << damaged;
    Engine::Log::Capture log;
    GameCurrency loaded;
    loaded.Identifier = "test_credit";
    loaded.Name = "Credit";
    loaded.initialValue = 500.f;
    loaded.LoadValue();
    EXPECT_FLOAT_EQ(loaded.Value(), 500.f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "test_credit"));
    loaded.SaveValue();
    EXPECT_EQ(QuickDB::GetDataString("test_credit"), R"({"Value":500})");
    // The damaged text is kept beside the store under a name of its own.
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(store)) {
        std::ifstream in(entry.path());
        kept |= entry.path().filename() != "test_credit.data" &&
                std::string(std::istreambuf_iterator<char>(in), {}) == damaged;
    }
    EXPECT_TRUE(kept);
}

// The amount is rounded, not the resulting balance. With no decimals 14.72 adds 15 and 0.4 adds
// nothing, not even a notice; with two, 0.125 becomes 0.13 and leaves 1014.87, where rounding the
// balance would give 1014.88.
TEST_F(GameCurrencyPurchaseTest, AmountsAreRoundedToTheShownDecimalsAndAFractionThatRoundsAwayChangesNothing) {
    int notices = 0;
    currency.OnValueChange.Add([&](float, float) { ++notices; });
    currency.Increase(14.72f, true);
    currency.Increase(0.4f, true);
    EXPECT_FLOAT_EQ(currency.Value(), 1015.f);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(QuickDB::GetDataString("test_credit"), R"({"Value":1015})");

    currency.Decimals = 2;
    currency.Decrease(0.125f, true);
    EXPECT_FLOAT_EQ(currency.Value(), 1014.87f);
}

TEST_F(GameCurrencyPurchaseTest, HeldCreditIsPaidOnceByItsReleaseOrElseByTheNextStart) {
    ASSERT_TRUE(currency.Hold(300.f, {StoredRecord::Of("daily_spin", Owned{true})}));
    EXPECT_FLOAT_EQ(currency.Value(), 1000.f);
    EXPECT_TRUE(QuickDB::Get("daily_spin", Owned{}).isPurchased);

    // The game ends before the reward is paid: the next start pays it, once.
    Engine::Log::Capture log;
    EXPECT_FLOAT_EQ(Restart().balance, 1300.f);
    // The second restart finds the same balance, so paying the credit also removed it from the
    // saved record.
    EXPECT_FLOAT_EQ(Restart().balance, 1300.f);
    EXPECT_EQ(QuickDB::GetDataString("test_credit"), R"({"Value":1300})");

    Reset();
    ASSERT_TRUE(currency.Hold(300.f, {}));
    ASSERT_TRUE(currency.Release(300.f));
    EXPECT_FLOAT_EQ(currency.Value(), 1300.f);
    EXPECT_FLOAT_EQ(currency.Held(), 0.f);
    EXPECT_FLOAT_EQ(Restart().balance, 1300.f);
}

} // namespace
