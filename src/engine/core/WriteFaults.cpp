/*
 * Keeps one fault slot for each write step in a single file-wide state, together with the hook and
 * the two counters. The arming calls overwrite a step's slot, and Inject consults that slot each
 * time a write arrives at the step. Clear swaps in a fresh state, so nothing armed carries over.
 */
#include "engine/core/WriteFaults.h"

#include <utility>

namespace Engine {

namespace {

struct Fault {
    bool armed = false;
    bool every = false;
    int error = 0;
    int skip = 0;
};

struct State {
    Fault faults[5];
    std::function<void(WriteStep)> hook;
    int writesStarted = 0;
    int faultsInjected = 0;
};

State state;

Fault& FaultAt(WriteStep step) { return state.faults[static_cast<int>(step)]; }

} // namespace

void WriteFaults::FailNext(WriteStep step, int error, int skip)
{
    FaultAt(step) = Fault{true, false, error, skip > 0 ? skip : 0};
}

void WriteFaults::FailEvery(WriteStep step, int error) { FaultAt(step) = Fault{true, true, error, 0}; }

void WriteFaults::OnStep(std::function<void(WriteStep)> hook) { state.hook = std::move(hook); }

void WriteFaults::Clear() { state = State{}; }

int WriteFaults::WritesStarted() { return state.writesStarted; }

int WriteFaults::FaultsInjected() { return state.faultsInjected; }

int WriteFaults::Inject(WriteStep step)
{
    if (step == WriteStep::Open) {
        ++state.writesStarted;
    }
    if (state.hook) {
        state.hook(step);
    }
    Fault& fault = FaultAt(step);
    if (!fault.armed) {
        return 0;
    }
    // With skip 2, the first two arrivals count it down to 0 and pass, and the third one fails.
    if (fault.skip > 0) {
        --fault.skip;
        return 0;
    }
    // Copied first, because clearing a one-shot slot also zeroes its error.
    const int error = fault.error;
    if (!fault.every) {
        fault = Fault{};
    }
    ++state.faultsInjected;
    return error;
}

} // namespace Engine
