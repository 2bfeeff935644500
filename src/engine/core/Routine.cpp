/*
 * Links coroutine frames to the runtime's records. Awaiting a child passes the record down and
 * points `leaf` at the child; the child's end points it back at the parent. The waits store their
 * condition in the same record, which Runtime::ResumeRoutines tests later.
 */
#include "engine/core/Routine.h"

#include "engine/core/Runtime.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    if (auto parent = h.promise().parent) {
        // Hand the wait back to the caller's frame.
        if (auto* record = h.promise().record) record->leaf = parent;
        // Returning the handle transfers control to the parent, so a long chain of awaits does not
        // deepen the stack.
        return parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    auto& promise = child.promise();
    promise.parent = parent;
    promise.record = parent.promise().record;
    if (promise.record) {
        promise.record->leaf = child;
        promise.record->wait = WaitKind::Child;
    }
    return child;
}

void Routine::Awaiter::await_resume() {
    // An error stored by the child's promise surfaces in the awaiting routine, which may catch it
    // or let it pass up.
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

namespace Detail {

void SuspendOn(RoutineRecord* record, std::coroutine_handle<> leaf, WaitKind kind) {
    if (!record) return;
    auto& runtime = Runtime::Current();
    record->leaf = leaf;
    record->wait = kind;
    // Fixed waits count steps and the others count frames, so ResumeRoutines can tell a later pass
    // from the one the wait began in.
    record->frame = kind == WaitKind::FixedUpdate ? runtime.FixedStepCount() : runtime.frameCount;
}

void SuspendUntil(RoutineRecord* record, std::coroutine_handle<> leaf, double until, WaitKind kind) {
    SuspendOn(record, leaf, kind);
    if (record) record->until = until;
}

void SuspendOnPredicate(RoutineRecord* record, std::coroutine_handle<> leaf, std::function<bool()> predicate,
                        bool resumeWhen) {
    SuspendOn(record, leaf, WaitKind::Until);
    if (!record) return;
    record->predicate = std::move(predicate);
    record->predicateValue = resumeWhen;
}

} // namespace Detail

void WaitForSeconds::await_suspend(Routine::Handle h) {
    Detail::SuspendUntil(h.promise().record, h, Runtime::Current().time + seconds, WaitKind::Seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) {
    Detail::SuspendUntil(h.promise().record, h, Runtime::Current().realtime + seconds, WaitKind::SecondsRealtime);
}

} // namespace Engine
