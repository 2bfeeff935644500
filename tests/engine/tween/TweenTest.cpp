/*
 * Runs single tweens frame by frame and checks value, state and callbacks at exact times. A tween
 * reads its start through a getter or from a transform, writes through the matching setter, and is
 * steered by a Tween handle that may outlive it. The service advances the tweens as frames run, so
 * nothing moves between a call and the next frame. The tests cover easing, loops, delay, pausing,
 * killing, dying targets and waiting in a routine.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

constexpr float Dt = 0.125f; // exact in binary, so elapsed times add up exactly

class TweenTest : public TestSupport::RuntimeTest {
protected:
    float value = 0.f;
    // The lambdas hold the fixture's this, so each tween made here reads and writes the same
    // value; two at once would overwrite each other.
    Tween ValueTween(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // The 0.5 rounds to the nearest frame before the cast cuts off: 0.375 s is 3 frames.
    void Seconds(float s) { Frames(static_cast<int>(s / Dt + 0.5f), Dt); }
};

// Awaits a tween and counts the frames it waited.
class Waiter : public Behaviour {
public:
    bool done = false;
    // The handle is taken by value, so the coroutine frame keeps its own copy while it is
    // suspended.
    Routine Wait(Tween tween) {
        co_await tween.WaitForCompletion();
        done = true;
    }
};

TEST_F(TweenTest, AMoveReachesItsEndAtItsDurationAlongItsEase) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutCubic, Ease::InOutSine}) {
        SCOPED_TRACE(static_cast<int>(ease));
        auto* t = Make("Box")->GetTransform();
        int completions = 0;
        Tween tween = Tweens::Move(t, {8.f, 0.f, 0.f}, 1.f).SetEase(ease).OnComplete([&] { ++completions; });
        Seconds(0.5f);
        EXPECT_NEAR(t->Position().x, 8.f * Easing::Evaluate(ease, 0.5f), 1e-4f);
        EXPECT_TRUE(tween.IsActive());
        Seconds(0.5f);
        EXPECT_EQ(t->Position(), Vector3(8.f, 0.f, 0.f));
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completions, 1);
        // Runs on past the end to show that OnComplete does not fire again.
        Seconds(0.5f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, NewTweensUseTheDefaultEaseOutQuad) {
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    // The returned handle is dropped at once and the tween still runs, so a handle does not keep
    // its tween alive. OutQuad at the middle is 1 - 0.5 * 0.5 = 0.75.
    ValueTween(1.f, 1.f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, ATimeScaleOfZeroHoldsScaledTweensOnly) {
    float scaled = 0.f, unscaled = 0.f;
    Tween a = Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f);
    Tween b = Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1.f).SetUnscaledTime();
    // Set after both tweens were made, so the scale must be taken from each frame and not from the
    // time of creation.
    Time::SetTimeScale(0.f);
    Seconds(1.f);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_TRUE(a.IsActive());
    EXPECT_EQ(unscaled, 1.f);
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        float at1_25, atEnd;
    };
    // At 1.25 s the second loop is a quarter through: Restart counts up again to 0.25, Yoyo comes
    // down from 1 to 0.75. After two loops Restart rests at 1 and Yoyo back at 0.
    for (auto c : {Case{LoopType::Restart, 0.25f, 1.f}, Case{LoopType::Yoyo, 0.75f, 0.f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A tween starts from the value it finds, and the Restart case leaves 1 behind.
        value = 0.f;
        Tween tween = ValueTween(1.f, 1.f).SetEase(Ease::Linear).SetLoops(2, c.type);
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(value, 0.5f);
        Seconds(0.75f);
        EXPECT_FLOAT_EQ(value, c.at1_25);
        Seconds(0.75f);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoing) {
    // A loop count of -1 means no end. After 10.25 s, 20 loops of 0.5 s are done and the 21st is
    // halfway.
    Tween tween = ValueTween(1.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Seconds(10.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, ADelayedTweenTakesItsStartValueWhenItStarts) {
    Tween tween = ValueTween(10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    Seconds(0.25f);
    // Changed during the delay. The tween must start from 6, so its middle is 6 + 4 * 0.5 = 8; a
    // start read at creation would give 5.
    value = 6.f;
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(value, 6.f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 8.f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 10.f);
}

TEST_F(TweenTest, ASpeedBasedTweenTakesItsDurationFromTheDistance) {
    value = 2.f;
    Tween tween = ValueTween(12.f, 4.f).SetEase(Ease::Linear).SetSpeedBased(); // 10 units at 4 per second
    // With speed on, the second argument is units per second: 10 / 4 makes 2.5 s, and after 1 s
    // the value is 2 + 4 = 6.
    Seconds(1.f);
    EXPECT_FLOAT_EQ(value, 6.f);
    Seconds(1.f);
    EXPECT_TRUE(tween.IsActive());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 12.f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillStopsInPlaceOrCompletes) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        value = 0.f;
        int completions = 0, kills = 0;
        // OnKill fires once whether or not the kill completes the tween, while OnComplete fires
        // only when it does.
        Tween tween = ValueTween(1.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completions; }).OnKill([&] {
            ++kills;
        });
        Seconds(0.25f);
        tween.Kill(complete);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FLOAT_EQ(value, complete ? 1.f : 0.25f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);

        // A dead handle ignores everything.
        tween.SetEase(Ease::InQuad).SetLoops(3).OnComplete([&] { ++completions; });
        tween.Play();
        tween.Kill(true);
        Seconds(1.f);
        EXPECT_FLOAT_EQ(value, complete ? 1.f : 0.25f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
    }
    // A default-made handle refers to no tween; Kill on it does nothing.
    Tween empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, APausedTweenHoldsUntilPlayed) {
    Tween tween = ValueTween(1.f, 1.f).SetEase(Ease::Linear);
    Seconds(0.25f);
    tween.Pause();
    // The paused second does not count towards the duration: 0.25 s before and 0.75 s after make
    // up the full 1 s.
    Seconds(1.f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(value, 1.f);
}

TEST_F(TweenTest, ATweenDiesWithItsTarget) {
    auto* object = Make("Door");
    auto* t = object->GetTransform();
    int completions = 0, kills = 0;
    Tween move = Tweens::Move(t, {4.f, 0.f, 0.f}, 1.f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    // A value tween has only its lambdas and no target of its own, so SetTarget ties its life to
    // the object. The move above is tied through its transform.
    Tween bound = ValueTween(1.f, 1.f).SetTarget(object);
    Seconds(0.25f);
    Object::Destroy(object);
    Seconds(1.f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(bound.IsActive());
    // Losing the target counts as a kill and not as a completion.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(TweenService::Get().ActiveCount(), 0);
}

TEST_F(TweenTest, KillingATargetsTweensLeavesOthersRunning) {
    auto* a = Make("A")->GetTransform();
    auto* b = Make("B")->GetTransform();
    Tween moveA = Tweens::Move(a, {1.f, 0.f, 0.f}, 1.f);
    Tween scaleA = Tweens::Scale(a, 2.f, 1.f);
    Tween moveB = Tweens::Move(b, {1.f, 0.f, 0.f}, 1.f);
    // The return value is the number of tweens killed, here the move and the scale of A. Passing
    // true puts both at their end values.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(a->Position(), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(a->LocalScale(), Vector3(2.f, 2.f, 2.f));
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_TRUE(moveB.IsActive());
}

TEST_F(TweenTest, AJumpRisesByItsPowerBetweenHops) {
    struct Case {
        int jumps;
        float at, height;
    };
    // Two hops in 1 s last 0.5 s each, so the second case is at the top of the first hop and the
    // third is on the ground between them. Height is added to the straight path at y = 1.
    for (auto c : {Case{1, 0.5f, 2.f}, Case{2, 0.25f, 2.f}, Case{2, 0.5f, 0.f}}) {
        SCOPED_TRACE(c.jumps);
        auto* t = Make("Player")->GetTransform();
        t->SetLocalPosition({0.f, 1.f, 0.f});
        Tweens::LocalJump(t, {4.f, 1.f, 0.f}, 2.f, c.jumps, 1.f).SetEase(Ease::Linear);
        Seconds(c.at);
        EXPECT_NEAR(t->LocalPosition().x, 4.f * c.at, 1e-5f);
        EXPECT_NEAR(t->LocalPosition().y, 1.f + c.height, 1e-5f);
        Seconds(1.f);
        EXPECT_EQ(t->LocalPosition(), Vector3(4.f, 1.f, 0.f));
    }
}

TEST_F(TweenTest, PunchesShakeAndReturnToTheStart) {
    auto* t = Make("Card")->GetTransform();
    // Starting at 30 degrees shows that the punch returns to where it began and not to zero.
    t->SetLocalEulerAngles({0.f, 30.f, 0.f});
    Tween scale = Tweens::PunchScale(t, {0.05f, 0.05f, 0.05f}, 0.5f, 10, 1.f);
    Tween turn = Tweens::PunchRotation(t, {0.f, 7.f, 0.f}, 0.5f, 1, 1.f);
    Step(Dt);
    EXPECT_NE(t->LocalScale(), Vector3::One());
    EXPECT_GT(t->LocalEulerAngles().y, 30.5f);
    // Together with the step before, 0.625 s have passed, which is beyond the 0.5 s of both
    // punches.
    Seconds(0.5f);
    EXPECT_EQ(t->LocalScale(), Vector3::One());
    EXPECT_NEAR(t->LocalEulerAngles().y, 30.f, 1e-3f);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(turn.IsActive());
}

TEST_F(TweenTest, RotationsTurnTheShortWayUnlessBeyond360) {
    auto* fast = Make("Fast")->GetTransform();
    auto* beyond = Make("Beyond")->GetTransform();
    // 1170 is three turns plus 90 degrees. The short way goes only 90, so its middle is 45. Beyond
    // 360 the whole angle is travelled: half is 585, which reads as 225.
    Tweens::LocalRotate(fast, Vector3(0.f, 0.f, 1170.f), 1.f).SetEase(Ease::Linear);
    Tweens::LocalRotate(beyond, Vector3(0.f, 0.f, 1170.f), 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(fast->LocalEulerAngles().z, 45.f, 1e-3f);
    EXPECT_NEAR(beyond->LocalEulerAngles().z, 225.f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(fast->LocalEulerAngles().z, 90.f, 1e-3f);
    EXPECT_NEAR(beyond->LocalEulerAngles().z, 90.f, 1e-3f);
}

TEST_F(TweenTest, SnappingWritesWholeNumbers) {
    ValueTween(10.f, 1.f).SetEase(Ease::Linear).SetSnapping();
    // The exact value is 10 * 0.375 = 3.75, and 4 shows that snapping rounds to the nearest number
    // instead of cutting off.
    Seconds(0.375f);
    EXPECT_FLOAT_EQ(value, 4.f);
}

TEST_F(TweenTest, ARoutineWaitsForCompletionOrKill) {
    auto* waiter = Make("Waiter")->AddComponent<Waiter>();
    Tween first = ValueTween(1.f, 0.5f);
    waiter->StartCoroutine(waiter->Wait(first));
    Seconds(0.25f);
    EXPECT_FALSE(waiter->done);
    Seconds(0.5f);
    EXPECT_TRUE(waiter->done);

    waiter->done = false;
    // At 5 s this tween cannot finish within the test, so only the kill can wake the routine.
    Tween second = ValueTween(0.f, 5.f);
    waiter->StartCoroutine(waiter->Wait(second));
    // Lets the routine wait for a frame before the tween is killed under it.
    Step(Dt);
    second.Kill();
    Step(Dt);
    EXPECT_TRUE(waiter->done);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsInTheNextFrame) {
    float other = 0.f;
    Tween next;
    // Lasts a single frame, so its callback makes the next tween while that frame's tweens are
    // being advanced. The new one must not move in the same frame, which is why other is still 0
    // after the first step.
    ValueTween(1.f, Dt).OnComplete([&] {
        next = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 2 * Dt).SetEase(Ease::Linear);
    });
    Step(Dt);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(other, 0.f);
    Step(Dt);
    EXPECT_FLOAT_EQ(other, 0.5f);
    Step(Dt);
    EXPECT_FALSE(next.IsActive());
}

} // namespace
