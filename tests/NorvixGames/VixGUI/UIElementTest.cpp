/*
 * Checks how interface elements show and hide, and when screens built on them run their load and
 * unload hooks. Notices, animator stops and screen hooks are written to one shared trace, which is
 * compared as a whole, so a missing, extra or misplaced event fails the test. The tests move time
 * by hand: a few frames stop in the middle of an animation, while settling runs long enough for it
 * to end. Elements are set up with Awake held back, since creation already plays the configured
 * look.
 */
#include "NorvixGames/VixGUI/UIElement.h"

#include <gtest/gtest.h>

#include "NorvixGames/VixGUI/LoadingScreen.h"
#include "NorvixGames/VixGUI/VixGUITestSupport.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"

namespace NorvixGames::VixGUI {
namespace {

using namespace Testing;
using FlexAnimation::FlexAnimator;

class UIElementTest : public TestSupport::RuntimeTest {
protected:
    Trace trace;

    // Writes the four element notices and the animators' stops to the trace.
    void Watch(UIElementBase* element) {
        element->OnShowStart().AddListener([this, element] { Write("show start", element); });
        element->OnShowComplete().AddListener([this, element] { Write("show complete", element); });
        element->OnHideStart().AddListener([this, element] { Write("hide start", element); });
        element->OnHideComplete().AddListener([this, element] { Write("hide complete", element); });
        element->show->OnStop.AddListener([this] { trace.push_back("show stop"); });
        element->hide->OnStop.AddListener([this] { trace.push_back("hide stop"); });
    }
    // Reads the state at the moment of the notice, so the trace also shows whether the state
    // changes before or after it.
    void Write(const std::string& what, UIElementBase* element) {
        trace.push_back(what + (element->IsShowing() ? " (showing)" : ""));
    }
    Trace Take() { return std::exchange(trace, {}); }
    void Settle() { runtime->RunFor(0.5f); }

    UIElement* MakeElement(bool isShowing, bool showAlreadyPlaying = false) {
        runtime->SuspendAwakeForTest();
        auto* object = Make("Panel");
        auto* element = object->AddComponent<UIElement>();
        element->show = MakeAnimator(object, "Show", 0.1f);
        element->hide = MakeAnimator(object, "Hide", 0.1f);
        element->isShowing = isShowing;
        // Has to come before Awake resumes, or the notices raised by creation itself would be
        // missed.
        Watch(element);
        // Started directly on the animator, not through the element, so that Awake finds it
        // running.
        if (showAlreadyPlaying) element->show->Play();
        runtime->ResumeAwakeForTest();
        return element;
    }
};

struct CreationCase {
    bool isShowing;
    bool showAlreadyPlaying;
    bool showingAfter;
    Trace trace;
};

TEST_F(UIElementTest, CreationPlaysTheConfiguredLookUnlessAnAnimatorAlreadyRuns) {
    // An element made hidden still counts as showing when its hide starts, and loses that state by
    // the time the hide completes. If the show animator already runs, creation stops nothing and
    // leaves the state alone: the animation completes, yet IsShowing() stays false even when
    // `isShowing` was configured as true.
    const CreationCase cases[] = {
        {true, false, true, {"hide stop", "show start", "show complete (showing)"}},
        {false, false, false, {"show stop", "hide start (showing)", "hide complete"}},
        {true, true, false, {"show start", "show complete"}},
        {false, true, false, {"show start", "show complete"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("isShowing ") + (c.isShowing ? "true" : "false") +
                     (c.showAlreadyPlaying ? ", show already playing" : ""));
        // The comparison below does not empty the trace, so each case has to start by doing so.
        trace.clear();
        auto* element = MakeElement(c.isShowing, c.showAlreadyPlaying);
        Settle();
        EXPECT_EQ(element->IsShowing(), c.showingAfter);
        EXPECT_EQ(trace, c.trace);
        Engine::Object::Destroy(element->GetSceneObject());
        Step();
    }
}

TEST_F(UIElementTest, ShowingTwiceDoesNotRestartAndShowDuringHideStopsTheHide) {
    auto* element = MakeElement(false);
    Settle();
    Take();

    element->Show();
    Frames(3);
    // Taken in mid-animation. A restart by the second Show would set the playing time back, so an
    // equal value proves that it kept running.
    const float played = element->show->PlayingTime();
    element->Show();
    EXPECT_FLOAT_EQ(element->show->PlayingTime(), played);
    Settle();
    element->Hide();
    Frames(3);
    // A second Hide during the hide adds nothing: the expected trace has one hide start for both
    // calls.
    element->Hide();
    EXPECT_TRUE(element->IsAnimating());
    element->Show();
    Settle();

    // Start notices still see the previous state; the interrupted hide never completes.
    EXPECT_EQ(Take(), (Trace{"hide stop", "show start", "show complete (showing)", "show stop", "hide start (showing)",
                             "hide stop", "show start", "show complete (showing)"}));
    EXPECT_TRUE(element->IsShowing());
    EXPECT_TRUE(element->isShowing);

    // The state flips inside the call; no frame runs between Toggle and the checks.
    element->Toggle();
    EXPECT_FALSE(element->IsShowing());
    EXPECT_FALSE(element->isShowing);
    element->Toggle();
    EXPECT_TRUE(element->IsShowing());
}

TEST_F(UIElementTest, AMissingAnimatorIsAnErrorThatChangesNothing) {
    Engine::Log::Capture log;
    runtime->SuspendAwakeForTest();
    auto* object = Make("Panel");
    auto* element = object->AddComponent<UIElement>();
    element->hide = MakeAnimator(object, "Hide", 0.1f);
    element->isShowing = true;
    runtime->ResumeAwakeForTest();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Panel' has no show animator"));
    // The configured `isShowing` does not count here: without an animator to play, the element
    // never becomes showing.
    EXPECT_FALSE(element->IsShowing());

    // Listeners can be added even though there is no show animator behind the notice.
    element->OnShowStart().AddListener([] {});
    element->Show();
    EXPECT_FALSE(element->IsShowing());
    EXPECT_FALSE(element->IsAnimating());
    Settle();

    auto* screen = BuildScreen<ScreenA>("Screen", &trace, {0.1f, 0.1f, false});
    Settle();
    // Takes away just the hide animator. Loading still works and runs its hook, but the unload is
    // refused, so the screen stays loaded and no unload entry follows.
    screen->hide.Reset();
    screen->LoadScreen();
    screen->UnloadScreen();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Screen' has no hide animator"));
    EXPECT_TRUE(screen->IsLoaded());
    Settle();
    EXPECT_EQ(trace, (Trace{"Screen load"}));
}

class UIScreenTest : public UIElementTest {
protected:
    ScreenA* screen = nullptr;
    // Lets the screen's creation play out and drops its entries, so each test starts with a
    // resting screen and an empty trace.
    void SetUp() override {
        screen = BuildScreen<ScreenA>("A", &trace);
        Settle();
        Take();
    }
};

TEST_F(UIScreenTest, LoadRunsWhenTheShowStartsAndUnloadWhenTheHideFinishes) {
    screen->LoadScreen();
    // No frame has run since LoadScreen, so the hook ran inside the call.
    EXPECT_EQ(Take(), (Trace{"A load"}));
    EXPECT_TRUE(screen->IsLoaded());
    screen->UnloadScreen();
    Frames(3);
    EXPECT_TRUE(trace.empty());
    Settle();
    EXPECT_EQ(Take(), (Trace{"A unload"}));
}

// The second load comes while the hide still plays. The unload hook that waited for its end never
// runs, which is why two loads follow each other in the trace.
TEST_F(UIScreenTest, ALoadDuringTheHideCancelsTheUnloadHook) {
    screen->LoadScreen();
    Settle();
    screen->UnloadScreen();
    Frames(3);
    screen->LoadScreen();
    Settle();
    EXPECT_EQ(Take(), (Trace{"A load", "A load"}));
    EXPECT_TRUE(screen->IsLoaded());
}

TEST_F(UIScreenTest, RepeatedLoadsAndUnloadsRegisterEachHookOnce) {
    // Had every call registered its own hook, the trace would hold three loads.
    screen->LoadScreen();
    screen->LoadScreen();
    screen->LoadScreen();
    Settle();
    EXPECT_EQ(Take(), (Trace{"A load"}));

    screen->UnloadScreen();
    screen->UnloadScreen();
    Settle();
    // The screen is already unloaded, so this call must not leave a hook behind that would show up
    // beside the next load.
    screen->UnloadScreen();
    Settle();
    screen->LoadScreen();
    EXPECT_EQ(Take(), (Trace{"A unload", "A load"}));
}

TEST_F(UIScreenTest, AnEmptyHideAnimatorUnloadsOneFrameLater) {
    auto* quick = BuildScreen<ScreenB>("B", &trace, {0.1f, -1.f, false});
    Settle();
    quick->LoadScreen();
    Settle();
    Take();
    quick->UnloadScreen();
    // Even with no animation to wait for, the hook does not run inside UnloadScreen but in the
    // following frame.
    EXPECT_TRUE(trace.empty());
    Step();
    EXPECT_EQ(Take(), (Trace{"B unload"}));
}

TEST_F(UIScreenTest, WaitAnimationCompleteEndsAtTheFirstCheckWithoutAnimation) {
    bool done = false;
    // Pointers come in as parameters because a coroutine keeps copies of its parameters, while
    // captures would stay in the lambda object.
    auto wait = [](UIScreen* s, bool* flag) -> Engine::Routine {
        co_await s->WaitAnimationComplete();
        *flag = true;
    };
    runtime->StartRoutine(wait(screen, &done));
    // With nothing animating, the routine runs to its end inside StartRoutine, without a frame in
    // between.
    EXPECT_TRUE(done);

    done = false;
    screen->LoadScreen();
    runtime->StartRoutine(wait(screen, &done));
    EXPECT_FALSE(done);
    // Stops as soon as the animation is over. No further frame runs before the check, so the wait
    // must have ended by then too.
    runtime->RunUntil([&] { return !screen->IsAnimating(); });
    EXPECT_TRUE(done);
}

TEST_F(UIScreenTest, SortingOrderGoesToTheScreensCanvas) {
    screen->SetSortingOrder(42);
    EXPECT_EQ(screen->GetCanvas()->SortingOrder(), 42);

    Engine::Log::Capture log;
    // A screen without a canvas takes the call, logs an error and still reports a null canvas.
    auto* bare = Make("Bare")->AddComponent<ScreenC>();
    bare->SetSortingOrder(3);
    EXPECT_EQ(bare->GetCanvas(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no canvas"));
}

TEST_F(UIElementTest, TheLoadingSpinnerTurnsClockwiseEveryPhysicsStep) {
    Engine::Log::Capture log;
    auto* screen = Make("Loading")->AddComponent<LoadingScreen>();
    auto* spinner = Engine::UI::CreateUIObject("Spinner", screen->GetSceneObject());
    screen->progressElement = spinner;
    EXPECT_FLOAT_EQ(screen->progressSpeed, -270.f);
    // Twenty frames of 1/60 s make a third of a second, which holds 16 whole physics steps (0.32
    // s). Turning per frame instead would reach about 90 degrees, not 86.4.
    runtime->RunFor(1.f / 3.f, 1.f / 60.f);
    ASSERT_EQ(runtime->FixedStepCount(), 16u);
    // -270 deg/s over 16 steps of 0.02 s: -86.4 deg about the forward axis.
    EXPECT_NEAR(spinner->LocalEulerAngles().z, 360.f - 86.4f, 1e-3f);
}

} // namespace
} // namespace NorvixGames::VixGUI
