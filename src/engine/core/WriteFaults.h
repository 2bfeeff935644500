#pragma once
#include <functional>

namespace Engine {

// The steps of an atomic file write, in the order a write takes them.
enum class WriteStep { Open, Write, Fsync, Rename, DirectoryFsync };

// Test seam for the atomic file writes (save records and prefs): makes them fail with a chosen
// errno at a chosen step, as a full disk, a read-only data dir or an I/O error would. A fault
// stands in for the system call, which is then not made; a fault at DirectoryFsync comes after
// the rename, so the new file is already in place. Disarmed unless a test arms it. Main thread only.
class WriteFaults {
public:
    // The write that reaches `step` after `skip` others have reached it fails there once.
    static void FailNext(WriteStep step, int error, int skip = 0);
    // Every write that reaches `step` fails there until Clear.
    static void FailEvery(WriteStep step, int error);
    // Called before each step of every write (before any fault), e.g. to kill a child process
    // in the middle of a save.
    static void OnStep(std::function<void(WriteStep)> hook);
    // Disarms every fault and the hook, and restarts the counts.
    static void Clear();
    // How many writes reached Open since the last Clear.
    static int WritesStarted();
    // How many faults were injected since the last Clear.
    static int FaultsInjected();

    // For the writers: runs the hook, then gives the errno armed for `step` (a one-shot fault is
    // used up) or 0 to go on with the real call.
    static int Inject(WriteStep step);
};

// Arms nothing itself; clears every fault when the test leaves the scope.
class ScopedWriteFaults {
public:
    ScopedWriteFaults() { WriteFaults::Clear(); }
    ~ScopedWriteFaults() { WriteFaults::Clear(); }
    ScopedWriteFaults(const ScopedWriteFaults&) = delete;
    ScopedWriteFaults& operator=(const ScopedWriteFaults&) = delete;
};

} // namespace Engine
