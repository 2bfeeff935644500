/*
 * Makes chosen steps of a save fail and checks what the caller and the disk see. Up to and
 * including the rename, a failure throws and the old record stays; after the rename the new record
 * is already in place, so a failed directory flush is merely logged. The remaining tests check the
 * fault switch itself: skipping, staying armed, clearing and reporting steps. Faults are armed
 * after the saves that set the scene, since those would otherwise use them up.
 */
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "engine/core/Log.h"
#include "engine/core/WriteFaults.h"

#include "tests/TestSupport/CaseName.h"
#include "tests/TestSupport/TempDataDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::ScopedWriteFaults;
using Engine::WriteFaults;
using Engine::WriteStep;
using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::QuickDatabase::QuickDBConstants;
using TestSupport::PrintTo;

struct Balance {
    int Value = 0;
    ENGINE_FIELDS(Value)
};

struct FaultCase {
    const char* name;
    WriteStep step;
    int error;
};

class QuickDBWriteFaultTest : public ::testing::TestWithParam<FaultCase> {
protected:
    TestSupport::TempDataDir dir;
    // Declared after the directory and therefore destroyed before it.
    ScopedWriteFaults faults;
};

TEST_P(QuickDBWriteFaultTest, AFailedStepThrowsItsErrorAndLeavesTheOldRecordAndNoTemporaryFile)
{
    const FaultCase& c = GetParam();
    // Gives the failing save an old record to protect.
    QuickDB::Set("credit", Balance{1});
    WriteFaults::FailNext(c.step, c.error);
    try {
        QuickDB::Set("credit", Balance{2});
        FAIL() << "the save did not fail";
    } catch (const fs::filesystem_error& e) {
        // The errno given to the fault must arrive unchanged, so that a caller can tell a full
        // disk from a read-only one.
        EXPECT_EQ(e.code().value(), c.error);
    }
    EXPECT_EQ(WriteFaults::FaultsInjected(), 1);
    EXPECT_EQ(QuickDB::Get("credit", Balance{}).Value, 1);
    EXPECT_FALSE(fs::exists(QuickDBConstants::DATABASE_PATH() / "credit.data.tmp"));

    // No Clear is called in between, so this save passes only if the fault used itself up.
    QuickDB::Set("credit", Balance{3});
    EXPECT_EQ(QuickDB::Get("credit", Balance{}).Value, 3) << "a one-shot fault stays armed";
}

INSTANTIATE_TEST_SUITE_P(EachStep, QuickDBWriteFaultTest,
    ::testing::Values(FaultCase{"open", WriteStep::Open, EROFS}, FaultCase{"write", WriteStep::Write, ENOSPC},
        FaultCase{"fsync", WriteStep::Fsync, EIO}, FaultCase{"rename", WriteStep::Rename, EACCES}),
    TestSupport::CaseName());

TEST(QuickDBWriteFaultSeamTest, AFailedDirectoryFlushAfterTheRenameIsASaveThatIsSaidNotDurable)
{
    TestSupport::TempDataDir dir;
    ScopedWriteFaults faults;
    QuickDB::Set("credit", Balance{1});
    WriteFaults::FailNext(WriteStep::DirectoryFsync, EIO);
    Engine::Log::Capture log;
    // Must not throw: throwing would tell the caller that the old value still stands, while a read
    // already gives 2.
    QuickDB::Set("credit", Balance{2});
    EXPECT_EQ(QuickDB::Get("credit", Balance{}).Value, 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("power loss"));
}

TEST(QuickDBWriteFaultSeamTest, SkipCountsWritesAndEveryStaysArmedUntilCleared)
{
    TestSupport::TempDataDir dir;
    ScopedWriteFaults faults;
    // The 2 lets two saves pass, so "a" and "b" succeed, "c" fails at its rename and "d" succeeds
    // again.
    WriteFaults::FailNext(WriteStep::Rename, ENOSPC, 2);
    QuickDB::Set("a", Balance{1});
    QuickDB::Set("b", Balance{1});
    EXPECT_THROW(QuickDB::Set("c", Balance{1}), fs::filesystem_error);
    QuickDB::Set("d", Balance{1});
    // The failed save of "c" counts as started too.
    EXPECT_EQ(WriteFaults::WritesStarted(), 4);

    WriteFaults::FailEvery(WriteStep::Open, EROFS);
    EXPECT_THROW(QuickDB::Set("a", Balance{2}), fs::filesystem_error);
    EXPECT_THROW(QuickDB::Set("a", Balance{3}), fs::filesystem_error);
    // One rename fault from "c" and two open faults from "a"; arming a new fault does not reset
    // the count.
    EXPECT_EQ(WriteFaults::FaultsInjected(), 3);
    WriteFaults::Clear();
    QuickDB::Set("a", Balance{4});
    EXPECT_EQ(QuickDB::Get("a", Balance{}).Value, 4);
}

TEST(QuickDBWriteFaultSeamTest, TheHookSeesEveryStepInOrder)
{
    TestSupport::TempDataDir dir;
    ScopedWriteFaults faults;
    std::vector<WriteStep> steps;
    WriteFaults::OnStep([&](WriteStep step) { steps.push_back(step); });
    QuickDB::Set("a", Balance{1});
    // The whole list is compared, so a step that is added, dropped or moved fails the test. As the
    // key is new, one Rename is expected.
    EXPECT_EQ(steps, (std::vector<WriteStep>{WriteStep::Open, WriteStep::Write, WriteStep::Fsync, WriteStep::Rename,
                         WriteStep::DirectoryFsync}));
}

} // namespace
