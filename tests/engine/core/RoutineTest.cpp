/*
 * Checks coroutines and timed calls that run on a Behaviour. Host's routines append a word to its
 * trace at each stage; the tests start them, advance the runtime with Step, Frames or RunFor, and
 * compare the whole trace, so order is checked along with outcome. Where a routine should be over,
 * RoutineCount shows that the runtime has let go of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

// Gives the tests one small routine for each kind of wait, all reporting to the same trace, so the
// interleaving of several routines can be read from it.
struct Host : Behaviour {
    std::vector<std::string> trace;
    int value = 0;

    Routine Frames() {
        trace.push_back("begin");
        co_await NextFrame{};
        trace.push_back("frame1");
        co_await NextFrame{};
        trace.push_back("frame2");
    }
    Routine Seconds(float s) {
        co_await WaitForSeconds(s);
        trace.push_back("scaled");
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        trace.push_back("real");
    }
    Routine Child() {
        trace.push_back("child-begin");
        co_await NextFrame{};
        trace.push_back("child-end");
    }
    Routine Parent() {
        trace.push_back("parent-begin");
        co_await Child();
        trace.push_back("parent-end");
    }
    Routine Until() {
        co_await WaitUntil([this] { return value > 0; });
        trace.push_back("until");
    }
    Routine Throws() {
        // Waiting first puts the throw in a later frame, when the runtime resumes the routine,
        // rather than inside StartCoroutine.
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine ChildThrows() {
        co_await NextFrame{};
        throw std::runtime_error("child failed");
    }
    Routine CatchesChild() {
        try {
            co_await ChildThrows();
        } catch (const std::exception& e) {
            trace.push_back(std::string("caught ") + e.what());
        }
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        trace.push_back("end-of-frame");
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate{};
        // Records where it was resumed, which tells a physics step from an ordinary frame update.
        trace.push_back(Time::InFixedTimeStep() ? "fixed" : "not-fixed");
    }
};

class RoutineTest : public TestSupport::RuntimeTest {
protected:
    // Runs while the fixture is being constructed, after its RuntimeTest base and before SetUp, so
    // the base constructor must leave everything ready for Make.
    Host* host = Make("host")->AddComponent<Host>();
    using Trace = std::vector<std::string>;
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOnceAFrame) {
    host->StartCoroutine(host->Frames());
    EXPECT_EQ(host->trace, Trace{"begin"});
    Step();
    EXPECT_EQ(host->trace, (Trace{"begin", "frame1"}));
    Step();
    EXPECT_EQ(host->trace, (Trace{"begin", "frame1", "frame2"}));
    EXPECT_EQ(runtime->RoutineCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsHoldAtTimeScaleZeroAndRealtimeWaitsDoNot) {
    host->StartCoroutine(host->Seconds(0.5f));
    host->StartCoroutine(host->Realtime(0.5f));
    Time::SetTimeScale(0.f);
    // A whole second of real time passes, but at scale zero the scaled wait counts none of it.
    runtime->RunFor(1.f, 0.1f);
    EXPECT_EQ(host->trace, Trace{"real"});
    Time::SetTimeScale(1.f);
    // Four frames make 0.4 s, short of 0.5; two more make 0.6. No check falls on exactly 0.5,
    // where float rounding could decide the result.
    Frames(4, 0.1f);
    EXPECT_EQ(host->trace, Trace{"real"});
    Frames(2, 0.1f);
    EXPECT_EQ(host->trace, (Trace{"real", "scaled"}));
}

TEST_F(RoutineTest, OneLongFrameEndsASecondsWait) {
    host->StartCoroutine(host->Seconds(0.2f));
    Step(0.25f);
    EXPECT_EQ(host->trace, Trace{"scaled"});
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItInPlace) {
    host->StartCoroutine(host->Parent());
    EXPECT_EQ(host->trace, (Trace{"parent-begin", "child-begin"}));
    Step();
    // The parent goes on in the same frame in which its child ends, with no extra frame between
    // them.
    EXPECT_EQ(host->trace, (Trace{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, PredicateWaitsAreTestedEachFrame) {
    host->StartCoroutine(host->Until());
    Frames(3);
    EXPECT_TRUE(host->trace.empty());
    host->value = 1;
    Step();
    EXPECT_EQ(host->trace, Trace{"until"});
}

TEST_F(RoutineTest, EndOfFrameAndPhysicsStepWaits) {
    host->StartCoroutine(host->EndOfFrame());
    host->StartCoroutine(host->Fixed());
    Step(0.02f);
    // Fixed was started second but comes first, because the physics step runs before the end of
    // the frame.
    EXPECT_EQ(host->trace, (Trace{"fixed", "end-of-frame"}));
}

TEST_F(RoutineTest, ExceptionsAreLoggedOrCaughtByTheCaller) {
    Log::Capture log;
    host->StartCoroutine(host->Throws());
    host->StartCoroutine(host->CatchesChild());
    // Both routines fail in this one step, and neither failure stops the other. An exception that
    // no caller catches goes to the log; the child's is thrown again at the co_await in
    // CatchesChild.
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "routine failed"));
    EXPECT_EQ(host->trace, Trace{"caught child failed"});
    EXPECT_EQ(runtime->RoutineCount(), 0u);
}

TEST_F(RoutineTest, StoppedByHandleByDeactivationAndByDestruction) {
    auto id = host->StartCoroutine(host->Frames());
    host->StopCoroutine(id);
    Step();
    // "begin" was recorded inside StartCoroutine, before the stop; nothing may follow it.
    EXPECT_EQ(host->trace, Trace{"begin"});

    host->trace.clear();
    host->StartCoroutine(host->Frames());
    host->GetSceneObject()->SetActive(false);
    Step();
    // Deactivation ended the routine for good: activating the object again doesn't resume it.
    host->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(host->trace, Trace{"begin"});

    host->trace.clear();
    host->StartCoroutine(host->Frames());
    Object::Destroy(host->GetSceneObject());
    Frames(3);
    EXPECT_EQ(runtime->RoutineCount(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItsRoutines) {
    host->StartCoroutine(host->Frames());
    // Unlike deactivating the scene object, this leaves the routine running to its end.
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(host->trace, (Trace{"begin", "frame1", "frame2"}));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    host->GetSceneObject()->SetActive(false);
    Log::Capture log;
    // The id 0 means that nothing was started. Calling Frames() only builds the routine and its
    // body hasn't run, so the trace stays empty.
    EXPECT_EQ(host->StartCoroutine(host->Frames()), 0u);
    EXPECT_TRUE(host->trace.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(RoutineTest, AsyncOperationsCanBeAwaited) {
    auto operation = std::make_shared<AsyncOperation>();
    struct Waiter : Behaviour {
        bool done = false;
        // The pointer is taken by value so that the coroutine holds its own share of the operation
        // across the wait.
        Routine Wait(std::shared_ptr<AsyncOperation> op) {
            co_await op;
            done = true;
        }
    };
    auto* waiter = Make("w")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Wait(operation));
    Frames(2);
    EXPECT_FALSE(waiter->done);
    operation->Complete();
    Step();
    EXPECT_TRUE(waiter->done);
}

// Timed calls run on scaled time and end with their component.
TEST_F(RoutineTest, TimedCallsByName) {
    int once = 0, repeated = 0;
    host->Invoke("Once", 0.5f, [&] { ++once; });
    host->InvokeRepeating("Tick", 0.f, 0.25f, [&] { ++repeated; });
    EXPECT_TRUE(host->IsInvoking("Once"));
    EXPECT_FALSE(host->IsInvoking("Other"));
    // 18 frames of 0.05 s make 0.9 s. Tick falls due at 0, 0.25, 0.5 and 0.75, so four times; the
    // next would be at 1.0.
    Frames(18, 0.05f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(host->IsInvoking("Once"));
    EXPECT_EQ(repeated, 4);

    Time::SetTimeScale(0.f);
    runtime->RunFor(1.f, 0.05f);
    EXPECT_EQ(repeated, 4);

    Time::SetTimeScale(1.f);
    host->CancelInvoke("Tick");
    EXPECT_FALSE(host->IsInvoking());
    runtime->RunFor(1.f, 0.05f);
    EXPECT_EQ(repeated, 4);

    host->Invoke("Gone", 0.1f, [&] { ++once; });
    // Destroys only the component, not its scene object, before the 0.1 s are up; that is enough
    // to drop the call.
    Object::Destroy(host);
    runtime->RunFor(0.5f, 0.05f);
    EXPECT_EQ(once, 1);
}

// Calls due in one frame run by their times, equal times in the order they were asked for; a call
// may ask for more calls while it runs, and a repeating call is the same callable each time.
TEST_F(RoutineTest, TimedCallsDueTogetherRunInTimeThenRequestOrder) {
    Trace& trace = host->trace;
    host->Invoke("Late", 0.3f, [&] { trace.push_back("late"); });
    // More than a small sort keeps in order by itself.
    Trace same;
    for (int i = 0; i < 40; ++i) {
        same.push_back("c" + std::to_string(i));
        // The name is captured by value, since a reference into same would dangle when the vector
        // grows.
        host->Invoke(same.back(), 0.2f, [&trace, name = same.back()] { trace.push_back(name); });
    }
    host->Invoke("Early", 0.1f, [&] {
        trace.push_back("early");
        // Enough new entries to move the list while this call runs.
        for (int i = 0; i < 64; ++i) host->Invoke("Later", 0.05f, [] {});
        // Uses the captures again after the list may have moved, which would go wrong if the
        // running callable still lived inside it.
        host->Invoke("Again", 0.2f, [&] { trace.push_back("again"); });
    });
    // n is kept inside the callable, so n0 followed by n1 shows that no fresh copy is used for
    // each run.
    host->InvokeRepeating("Count", 0.f, 0.1f, [&trace, n = 0]() mutable { trace.push_back("n" + std::to_string(n++)); });
    Step(0.25f);
    // Count's period would fit at 0, 0.1 and 0.2 in this 0.25 s frame, yet it runs once. Late, at
    // 0.3, isn't due.
    Trace first{"n0", "early"};
    first.insert(first.end(), same.begin(), same.end());
    EXPECT_EQ(trace, first);
    trace.clear();
    Step(0.25f);
    // The clock is now at 0.5 s. Again was asked for during the first frame, so it had to wait for
    // this one.
    EXPECT_EQ(trace, (Trace{"n1", "late", "again"}));
}

} // namespace

namespace {

TEST_F(RoutineTest, ANamedPredicateThatOwnsItsCaptureReleasesItOnce) {
    auto token = std::make_shared<int>(0);
    struct Waiter : Behaviour {
        Routine Run(std::shared_ptr<int> t) {
            // A named lambda is an lvalue, so the wait needs its own copy, which holds one more
            // share of the token.
            auto ready = [t] { return *t > 0; };
            co_await WaitUntil(ready);
        }
    };
    auto* waiter = Make("w")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Run(token));
    Step();
    *token = 1;
    Frames(2);
    EXPECT_EQ(runtime->RoutineCount(), 0u);
    // Only the test's own share is left; a higher count would mean that a copy of the capture was
    // leaked.
    EXPECT_EQ(token.use_count(), 1);
}

} // namespace
