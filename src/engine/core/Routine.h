#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

struct RoutineRecord;

// A step-wise routine: a C++20 coroutine that the runtime resumes. Started with
// Behaviour::StartCoroutine (or Runtime::StartRoutine); it runs at once up to its first wait.
class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool IsValid() const { return static_cast<bool>(handle); }
    bool IsDone() const { return !handle || handle.done(); }
    Handle Raw() const { return handle; }

    // Awaiting another routine runs it in place; the caller resumes when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
        void await_resume();
    };
    Awaiter operator co_await() && { return Awaiter{handle}; }
    Awaiter operator co_await() & { return Awaiter{handle}; }

private:
    Handle handle;
};

enum class WaitKind { NextFrame, Seconds, SecondsRealtime, Until, FixedUpdate, EndOfFrame, Child };

// Where a suspended routine is and what it waits for; owned by the runtime.
struct RoutineRecord {
    uint64_t id = 0;
    Routine root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::NextFrame;
    double until = 0;
    uint64_t frame = 0;
    std::function<bool()> predicate;
    bool predicateValue = true; // Until resumes on true, While on false
    const void* owner = nullptr;
    std::shared_ptr<struct ObjectHandle> ownerHandle;
    bool stopped = false;
    bool running = false;
};

namespace Detail {
void SuspendOn(RoutineRecord* record, std::coroutine_handle<> leaf, WaitKind kind);
void SuspendUntil(RoutineRecord* record, std::coroutine_handle<> leaf, double until, WaitKind kind);
void SuspendOnPredicate(RoutineRecord* record, std::coroutine_handle<> leaf, std::function<bool()> predicate,
                        bool resumeWhen);
} // namespace Detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { Detail::SuspendOn(h.promise().record, h, WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { Detail::SuspendOn(h.promise().record, h, WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { Detail::SuspendOn(h.promise().record, h, WaitKind::FixedUpdate); }
    void await_resume() const noexcept {}
};

// Seconds of scaled time: a time scale of 0 holds the routine.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

namespace Detail {
// g++ 12 destroys a lambda temporary written inside a co_await expression twice. A predicate
// written in place must therefore own nothing (capture only references or `this`); one that
// captures by value is named first: `auto ready = [op] {...}; co_await WaitUntil(ready);`.
template <class F>
constexpr bool SafePredicateArgument =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
} // namespace Detail

// Tested once per frame after Update; a predicate already true does not suspend.
struct WaitUntil {
    std::function<bool()> predicate;
    template <class F>
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {
        static_assert(Detail::SafePredicateArgument<F>,
                      "capture only references or this in a predicate written in place, or name it first");
    }
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        Detail::SuspendOnPredicate(h.promise().record, h, std::move(predicate), true);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    template <class F>
    explicit WaitWhile(F&& p) : predicate(std::forward<F>(p)) {
        static_assert(Detail::SafePredicateArgument<F>,
                      "capture only references or this in a predicate written in place, or name it first");
    }
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) {
        Detail::SuspendOnPredicate(h.promise().record, h, std::move(predicate), false);
    }
    void await_resume() const noexcept {}
};

// Any asynchronous operation with IsDone() can be awaited through its shared handle.
template <class T>
    requires requires(const T& t) { { t.IsDone() } -> std::convertible_to<bool>; }
WaitUntil operator co_await(const std::shared_ptr<T>& operation) {
    auto done = [operation] { return !operation || operation->IsDone(); };
    return WaitUntil(done);
}

} // namespace Engine
