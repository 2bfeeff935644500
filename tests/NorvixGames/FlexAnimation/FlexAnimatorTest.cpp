/*
 * Checks the animator's life cycle by recording events and comparing them as text. Probe steps and
 * the animator's own notices write to the same log, so one comparison covers which hooks ran, with
 * what progress and in what order. A test usually builds an animator through MakeAnimator, adds
 * probes, advances the clock and empties the log with Take before the next stage. The later tests
 * turn to copies of an animator and to the step group by itself.
 */
#include "NorvixGames/FlexAnimation/FlexAnimator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "NorvixGames/FlexAnimation/Animations/Image_FadeAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/Transform_Position.h"
#include "NorvixGames/FlexAnimation/TimeBasedAnimation.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace NorvixGames::FlexAnimation {
namespace {

using Log = std::vector<std::string>;

// %g drops trailing zeros, so progress appears as "1" or "0.25" and the expected logs stay short.
// Its default of six significant digits fits easily in the buffer.
std::string Num(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// A time-based step that writes every hook it receives to a shared log.
class Probe : public TimeBasedAnimation {
public:
    // The log is borrowed, not owned, and must outlive the hooks that write to it.
    Probe(Log* log, std::string name, float delay, float duration) : log(log), name(std::move(name)) {
        SetDelay(delay);
        SetDuration(duration);
    }
    std::string Title() const override { return name; }
    // The copy shares the log pointer, the name and whenPlayed, so a cloned probe would write to
    // the same log as its source.
    std::unique_ptr<AnimationBase> Clone() const override { return std::make_unique<Probe>(*this); }

    // Optional action run from inside the start hook, after the "play" entry is written, so
    // whatever it causes is logged behind that entry.
    std::function<void()> whenPlayed;

protected:
    void OnPlay() override {
        log->push_back(name + " play");
        if (whenPlayed) whenPlayed();
    }
    void OnStop() override { log->push_back(name + " stop"); }
    void OnFinish() override { log->push_back(name + " finish"); }
    void OnPause() override { log->push_back(name + " pause"); }
    void OnContinue() override { log->push_back(name + " continue"); }
    void OnProgress(float p) override { log->push_back(name + " " + Num(p)); }

private:
    Log* log;
    std::string name;
};

class FlexAnimatorTest : public TestSupport::RuntimeTest {
protected:
    Log log;

    // The listeners log bare event names, while probe entries start with the probe's name. With
    // several animators in one test, the notices alone do not tell which one sent them.
    FlexAnimator* MakeAnimator(const std::string& name = "Animator") {
        auto* animator = Make(name)->AddComponent<FlexAnimator>();
        animator->OnPlay.AddListener([this] { log.push_back("OnPlay"); });
        animator->OnPause.AddListener([this] { log.push_back("OnPause"); });
        animator->OnContinue.AddListener([this] { log.push_back("OnContinue"); });
        animator->OnStop.AddListener([this] { log.push_back("OnStop"); });
        animator->OnFinish.AddListener([this] { log.push_back("OnFinish"); });
        return animator;
    }
    Probe* AddProbe(FlexAnimator* animator, const std::string& name, float delay, float duration) {
        return animator->Animations().Add<Probe>(&log, name, delay, duration);
    }
    // Returns the entries so far and leaves the log empty, so every comparison covers just what
    // happened since the last call.
    Log Take() { return std::exchange(log, {}); }
};

// A frame longer than the whole run must not skip anything: both probes still start, receive
// progress 1 and finish, one after the other in group order.
TEST_F(FlexAnimatorTest, OneLongFramePlaysAppliesTheFinalValueAndFinishesInOneTick) {
    auto* animator = MakeAnimator();
    AddProbe(animator, "A", 0.f, 0.1f);
    AddProbe(animator, "B", 0.05f, 0.1f);

    animator->Play();
    EXPECT_EQ(Take(), Log{"OnPlay"}) << "no step acts inside Play";
    EXPECT_TRUE(animator->IsPlaying());
    // The longest end counts, not the sum: B ends at 0.05 + 0.1 = 0.15, A at 0.1.
    EXPECT_FLOAT_EQ(animator->PlayingDuration(), 0.15f);

    Step(0.3f);
    EXPECT_EQ(Take(), (Log{"A play", "A 1", "A finish", "B play", "B 1", "B finish", "OnFinish"}));
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->PlayingTime(), 0.f) << "reset before OnFinish";

    Frames(3);
    EXPECT_TRUE(Take().empty()) << "OnFinish is raised once";
}

TEST_F(FlexAnimatorTest, StepsStartAtTheirDelayAndRunOverTheirDuration) {
    auto* animator = MakeAnimator();
    AddProbe(animator, "A", 0.f, 1.f);
    AddProbe(animator, "B", 0.5f, 0.5f);
    animator->Play();
    Take();

    // One entry per frame of 0.25 s. B starts at 0.5 with progress 0, has (0.75 - 0.5) / 0.5 = 0.5
    // a frame later, and ends together with A.
    const Log expected[] = {
        {"A play", "A 0.25"},
        {"A 0.5", "B play", "B 0"},
        {"A 0.75", "B 0.5"},
        {"A 1", "A finish", "B 1", "B finish", "OnFinish"},
    };
    for (const Log& frame : expected) {
        EXPECT_TRUE(animator->IsPlaying());
        Step(0.25f);
        EXPECT_EQ(Take(), frame) << "at " << Engine::Time::TimeSinceStart();
    }
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(FlexAnimatorTest, StopEndsTheRunWithOnStopAndNeverOnFinish) {
    auto* animator = MakeAnimator();
    AddProbe(animator, "A", 0.f, 1.f);
    // Still waiting for its delay when Stop is called at 0.25 s, so it must leave no "stop" entry.
    AddProbe(animator, "Late", 0.8f, 0.2f);
    auto* image = Make("Icon")->AddComponent<Engine::Image>();
    auto* fade = animator->Animations().Add<Image_FadeAnimation>();
    fade->image = image;
    fade->SetDuration(1.f);

    animator->Play();
    Step(0.25f);
    Take();
    float heldAlpha = image->GetColor().a;
    // Makes sure the fade has really moved the image; otherwise the check that the value is kept
    // would pass without proving anything.
    ASSERT_LT(heldAlpha, 1.f);

    animator->Stop();
    EXPECT_EQ(Take(), (Log{"A stop", "OnStop"})) << "only playing steps react";
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->PlayingTime(), 0.f);
    Frames(90);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(image->GetColor().a, heldAlpha) << "the target keeps its value";

    animator->Stop();
    EXPECT_EQ(Take(), Log{"OnStop"}) << "stopping an idle animator still notifies";
}

TEST_F(FlexAnimatorTest, PlayDuringARunRestartsWithoutStopNotices) {
    auto* animator = MakeAnimator();
    AddProbe(animator, "A", 0.f, 1.f);
    animator->Play();
    Step(0.25f);
    Step(0.25f);
    Take();

    // The run stands at 0.5 here. Restarting drops it silently, and the next frame logs "A play"
    // and 0.25 instead of going on with 0.75.
    animator->Play();
    EXPECT_EQ(Take(), Log{"OnPlay"});
    EXPECT_EQ(animator->PlayingTime(), 0.f);
    Step(0.25f);
    EXPECT_EQ(Take(), (Log{"A play", "A 0.25"}));
    Frames(3, 0.25f);
    EXPECT_EQ(Take(), (Log{"A 0.5", "A 0.75", "A 1", "A finish", "OnFinish"}));
}

// Three one-second runs under a global time scale of 0. In 0.5 s of real time the fast one covers
// 0.5 * 2 = 1 and ends, the plain unscaled one needs 1 s, and the scaled one does not move.
TEST_F(FlexAnimatorTest, ScaledClockStandsStillAtTimeScaleZeroWhileUnscaledCompletes) {
    auto* scaled = MakeAnimator("Scaled");
    AddProbe(scaled, "S", 0.f, 1.f);
    auto* unscaled = MakeAnimator("Unscaled");
    unscaled->SetTimeScale(AnimationTimeScale::unscaledDeltaTime);
    AddProbe(unscaled, "U", 0.f, 1.f);
    auto* fast = MakeAnimator("Fast");
    fast->SetTimeScale(AnimationTimeScale::unscaledDeltaTime);
    fast->SetSpeed(2.f);
    AddProbe(fast, "F", 0.f, 1.f);

    Engine::Time::SetTimeScale(0.f);
    scaled->Play();
    unscaled->Play();
    fast->Play();
    Frames(2, 0.25f);
    EXPECT_FALSE(fast->IsPlaying()) << "speed 2 finishes in half the time";
    EXPECT_TRUE(unscaled->IsPlaying());
    Frames(2, 0.25f);
    EXPECT_FALSE(unscaled->IsPlaying());
    Frames(20, 0.25f);
    EXPECT_TRUE(scaled->IsPlaying());
    EXPECT_EQ(scaled->PlayingTime(), 0.f);

    Engine::Time::SetTimeScale(0.5f);
    // Eight frames of 0.25 s at scale 0.5 make exactly the 1 s the scaled run still needs.
    Frames(8, 0.25f);
    EXPECT_FALSE(scaled->IsPlaying());
    int finishes = 0;
    // Adds 1 for each match, as the comparison converts to 0 or 1. Three in total means one finish
    // per animator.
    for (auto& entry : log) finishes += entry == "OnFinish";
    EXPECT_EQ(finishes, 3);
}

TEST_F(FlexAnimatorTest, PauseHoldsTheClockAndAnyStateMayBePaused) {
    auto* animator = MakeAnimator();
    AddProbe(animator, "A", 0.f, 1.f);
    AddProbe(animator, "Later", 0.75f, 0.25f);

    animator->Pause();
    EXPECT_TRUE(animator->IsPaused());
    EXPECT_EQ(Take(), Log{"OnPause"}) << "an idle animator pauses too";
    animator->Play();
    EXPECT_FALSE(animator->IsPaused()) << "Play clears the hold";
    Step(0.25f);
    Take();

    animator->Pause();
    EXPECT_EQ(Take(), (Log{"A pause", "OnPause"})) << "only playing steps hold";
    Frames(10, 0.25f);
    EXPECT_TRUE(Take().empty());
    EXPECT_FLOAT_EQ(animator->PlayingTime(), 0.25f);

    animator->Continue();
    EXPECT_EQ(Take(), (Log{"A continue", "OnContinue"}));
    // The clock goes on from 0.25 to 0.5; the 2.5 s that passed during the pause are not made up.
    Step(0.25f);
    EXPECT_EQ(Take(), Log{"A 0.5"});
}

// A paused step carries its own hold, apart from the animator's. Both ways back into a run have to
// release it, or the target would never reach x = 10.
TEST_F(FlexAnimatorTest, ReplayOrStopAfterPauseDoesNotLeaveStepsHeld) {
    for (bool stopFirst : {false, true}) {
        auto* animator = MakeAnimator();
        auto* target = Make("Target")->GetTransform();
        auto* move = animator->Animations().Add<Transform_Position>();
        move->transform = target;
        move->position = {10.f, 0.f, 0.f};
        move->SetDuration(1.f);

        animator->Play();
        Frames(2, 0.25f);
        animator->Pause();
        ASSERT_TRUE(move->IsPaused());
        if (stopFirst) animator->Stop();
        animator->Play();
        EXPECT_FALSE(move->IsPaused()) << "stop first: " << stopFirst;
        Frames(4, 0.25f);
        EXPECT_FALSE(animator->IsPlaying());
        EXPECT_FLOAT_EQ(target->Position().x, 10.f) << "stop first: " << stopFirst;
    }
}

TEST_F(FlexAnimatorTest, DegenerateGroupsAndSpeeds) {
    auto* empty = MakeAnimator();
    empty->Play();
    EXPECT_EQ(Take(), Log{"OnPlay"});
    Step();
    EXPECT_EQ(Take(), Log{"OnFinish"}) << "an empty group finishes on the first tick";

    auto* zero = MakeAnimator();
    auto* instantProbe = AddProbe(zero, "Z", 0.f, 0.f);
    // The curve starts at 0.3 and ends at 1, so the logged value shows which end was used: with no
    // duration to divide by, the step gets the curve at 0.
    instantProbe->SetEase(Engine::AnimationCurve::Linear(0.f, 0.3f, 1.f, 1.f));
    zero->Play();
    Take();
    Step();
    EXPECT_EQ(Take(), (Log{"Z play", "Z 0.3", "Z finish", "OnFinish"})) << "a zero duration gets its eased start";

    auto* stalled = MakeAnimator();
    stalled->SetSpeed(0.f);
    AddProbe(stalled, "S", 0.f, 1.f);
    stalled->Play();
    Frames(30);
    EXPECT_TRUE(stalled->IsPlaying()) << "speed 0 never finishes a timed run";

    // Time never advances at speed 0, but a length of 0 is already reached at time 0.
    auto* stalledEmpty = MakeAnimator();
    stalledEmpty->SetSpeed(0.f);
    stalledEmpty->Play();
    Step();
    EXPECT_FALSE(stalledEmpty->IsPlaying()) << "but a zero-length run ends at once";
}

TEST_F(FlexAnimatorTest, ListenersAndHooksMayReplayOrStopTheAnimator) {
    auto* animator = MakeAnimator();
    AddProbe(animator, "A", 0.f, 0.1f);
    int replays = 0;
    animator->OnFinish.AddListener([&] {
        // The counter lets just the first finish replay; without it the run would restart forever.
        if (replays++ == 0) animator->Play();
    });
    animator->Play();
    Step(0.2f);
    EXPECT_TRUE(animator->IsPlaying()) << "replayed from inside OnFinish";
    Step(0.2f);
    EXPECT_FALSE(animator->IsPlaying());
    Take();

    // A step whose start stops its own animator: the tick must not finish the stopped run.
    auto* selfStopping = MakeAnimator();
    // Stop arrives while the tick is still going through the steps. The expected log has no
    // progress for First, no entry for Second and no OnFinish.
    AddProbe(selfStopping, "First", 0.f, 0.f)->whenPlayed = [&] { selfStopping->Stop(); };
    AddProbe(selfStopping, "Second", 0.f, 0.f);
    selfStopping->Play();
    Take();
    Step();
    EXPECT_EQ(Take(), (Log{"First play", "First stop", "OnStop"}));
    EXPECT_FALSE(selfStopping->IsPlaying());
}

TEST_F(FlexAnimatorTest, InactiveAnimatorKeepsItsRunAndResumesWhenActive) {
    auto* animator = MakeAnimator();
    AddProbe(animator, "A", 0.f, 1.f);
    animator->Play();
    Step(0.25f);
    animator->GetSceneObject()->SetActive(false);
    // These 2.5 s would be more than enough to finish the run, so the unchanged time shows that
    // the clock is not read while the object is inactive.
    Frames(10, 0.25f);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(animator->PlayingTime(), 0.25f);
    animator->GetSceneObject()->SetActive(true);
    Frames(3, 0.25f);
    EXPECT_FALSE(animator->IsPlaying());
}

// The fade targets a child of the copied panel and the move an object outside it. In the copy, the
// first must point at the copied child and the second at the same outside object.
TEST_F(FlexAnimatorTest, CopiesCarryTheirStepsPointedAtTheCopiedTargets) {
    auto* root = Make("Panel");
    auto* icon = Make("Icon", root)->AddComponent<Engine::Image>();
    auto* outside = Make("Outside")->GetTransform();
    auto* listener = Make("Listener")->GetTransform();
    auto* animator = root->AddComponent<FlexAnimator>();
    auto* fade = animator->Animations().Add<Image_FadeAnimation>();
    fade->image = icon;
    fade->alpha = 0.f;
    fade->SetDuration(1.f);
    auto* move = animator->Animations().Add<Transform_Position>();
    move->transform = outside;
    move->position = {0.f, 5.f, 0.f};
    move->SetDuration(1.f);
    std::function<void(Engine::Transform*)> mark = [](Engine::Transform* t) { t->SetPosition({1.f, 1.f, 1.f}); };
    animator->OnFinish.AddPersistentListener<Engine::Transform>(listener, mark);

    animator->Play();
    // The copy is taken in mid-run, so that leaving the playing state behind is actually tested.
    Frames(2, 0.25f);
    auto* copy = Engine::SceneObject::Instantiate(animator);
    ASSERT_NE(copy, animator);
    EXPECT_FALSE(copy->IsPlaying()) << "a copy starts idle";
    ASSERT_EQ(copy->Animations().AnimationCount(), 2);
    auto* copiedFade = copy->Animations().GetAnimation<Image_FadeAnimation>(0);
    ASSERT_NE(copiedFade, nullptr);
    ASSERT_NE(copiedFade, fade);
    auto* copiedIcon = copy->GetSceneObject()->FindChild("Icon")->GetComponent<Engine::Image>();
    EXPECT_EQ(copiedFade->image.Get(), copiedIcon);
    EXPECT_FALSE(copiedFade->IsPlaying());
    EXPECT_EQ(copy->Animations().GetAnimation<Transform_Position>(1)->transform.Get(), outside)
        << "targets outside the copied tree stay";

    // Stopping the original keeps it from changing its icon any further and from raising OnFinish,
    // so the listener can be moved just by the copy.
    animator->Stop();
    float originalAlpha = icon->GetColor().a;
    copy->Play();
    Frames(4, 0.25f);
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_NEAR(copiedIcon->GetColor().a, 0.f, 1e-6f);
    EXPECT_EQ(icon->GetColor().a, originalAlpha) << "the copy does not drive the original's targets";
    EXPECT_FLOAT_EQ(listener->Position().x, 1.f) << "bound notices are copied";
}

TEST(AnimationGroupTest, DurationLookupsAndIteration) {
    AnimationGroup group;
    EXPECT_EQ(group.GetDuration(), 0.f);
    Log log;
    group.Add<Probe>(&log, "A", 0.5f, 1.f);
    // An empty entry still takes up slot 1: it counts towards AnimationCount and returns null on
    // lookup, but iteration and the duration pass over it.
    group.Add(nullptr);
    auto* fade = group.Add<Image_FadeAnimation>();
    fade->SetDelay(2.f);
    // The probe ends at 0.5 + 1 = 1.5 and the fade at its delay of 2, with no duration set.
    EXPECT_FLOAT_EQ(group.GetDuration(), 2.f) << "largest total, empty entries skipped";
    EXPECT_EQ(group.AnimationCount(), 3);
    EXPECT_EQ(group.GetAnimation(1), nullptr);
    // A typed lookup of the wrong kind gives null, while an index past the end throws.
    EXPECT_EQ(group.GetAnimation<Image_FadeAnimation>(0), nullptr);
    EXPECT_EQ(group.GetAnimation<Image_FadeAnimation>(2), fade);
    EXPECT_THROW(group.GetAnimation(3), std::out_of_range);

    int all = 0, timed = 0;
    group.ForEachAll([&](AnimationBase*) { ++all; });
    group.ForEach<TimeBasedAnimation>([&](TimeBasedAnimation*) { ++timed; });
    // An empty callback is accepted and does nothing.
    group.ForEachAll(nullptr);
    EXPECT_EQ(all, 2);
    EXPECT_EQ(timed, 2);

    fade->SetDelay(-1.f);
    fade->SetDuration(-1.f);
    EXPECT_EQ(fade->GetTotalDuration(), 0.f) << "editor values stay at 0 or more";
}

} // namespace
} // namespace NorvixGames::FlexAnimation
