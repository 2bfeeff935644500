/*
 * Builds sequences out of tweens, pauses and callbacks, runs them in fixed frames and checks
 * positions and call order at chosen times. A sequence is filled before its first frame; from then
 * on it drives its parts, and it stops being active once its last loop has ended. Times in the
 * tests add up from the start, so moving one Seconds call shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

// An eighth of a second is exact in binary, so the frames add up to the checked times without
// rounding error.
constexpr float Dt = 0.125f;

class SequenceTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override { t = Make("Card")->GetTransform(); }
    // Turns seconds into whole frames, with 0.5 added so that the cast rounds: 0.75 s gives 6.5,
    // cut to 6 frames.
    void Seconds(float s) { Frames(static_cast<int>(s / Dt + 0.5f), Dt); }
    Transform* t = nullptr;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendedPartsFollowEachOtherAndJoinedOnesRunAlong) {
    // The first move fills 0 to 1 s and the pause runs to 1.5 s, where the callback fires. The
    // second move and the joined scale share 1.5 to 2.5 s. At 2 s both are halfway: x is 1 + 2 *
    // 0.5 = 2 and the scale 1.5.
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::Move(t, {1.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("moved"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("waited"); })
        .Append(Tweens::Move(t, {3.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 2.f, 1.f).SetEase(Ease::Linear));
    s.OnComplete([&] { log.push_back("done"); });

    Seconds(0.5f);
    EXPECT_FLOAT_EQ(t->Position().x, 0.5f);
    EXPECT_EQ(t->LocalScale(), Vector3::One());
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(t->Position().x, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved"}));
    Seconds(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "waited"}));
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(t->Position().x, 2.f);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1.5f);
    EXPECT_TRUE(s.IsActive());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(t->Position().x, 3.f);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "waited", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertPlacesATweenAtATime) {
    float value = 0.f;
    Sequence s = Tweens::CreateSequence();
    // The inserted tween runs from 0.5 to 1.5 s alongside the 2 s move, so value is still 0 at 0.5
    // s and reaches 0.5 at 1 s.
    s.Append(Tweens::Move(t, {1.f, 0.f, 0.f}, 2.f))
        .Insert(0.5f, Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f).SetEase(Ease::Linear));
    Seconds(0.5f);
    EXPECT_EQ(value, 0.f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 1.f);
}

TEST_F(SequenceTest, ARestartingSequencePlaysFromItsStartValuesAgain) {
    int calls = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::LocalMove(t, {2.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .Append(Tweens::LocalMove(t, {2.f, 4.f, 0.f}, 1.f).SetEase(Ease::Linear));
    s.SetLoops(2);
    // One run lasts 2 s, so this is 0.5 s into the second. Position (1, 0, 0) shows that y went
    // back from 4 to 0 as well, and the callback of the second run is still to come.
    Seconds(2.5f);
    EXPECT_EQ(t->LocalPosition(), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(calls, 1);
    Seconds(1.5f);
    EXPECT_EQ(t->LocalPosition(), Vector3(2.f, 4.f, 0.f));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AYoyoSequencePlaysBackToTheStart) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::LocalMove(t, {2.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(t, {2.f, 4.f, 0.f}, 1.f).SetEase(Ease::Linear));
    s.SetLoops(2, LoopType::Yoyo);
    // Half a second into the way back equals 1.5 s on the way out, which is the middle of the
    // second move. The parts are therefore undone last to first.
    Seconds(2.5f);
    EXPECT_EQ(t->LocalPosition(), Vector3(2.f, 2.f, 0.f));
    Seconds(1.f);
    EXPECT_EQ(t->LocalPosition(), Vector3(1.f, 0.f, 0.f));
    Seconds(0.5f);
    EXPECT_EQ(t->LocalPosition(), Vector3::Zero());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillWithCompletionRunsEveryPartToItsEnd) {
    int calls = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::Move(t, {1.f, 0.f, 0.f}, 1.f))
        .AppendCallback([&] { ++calls; })
        .Append(Tweens::Scale(t, 3.f, 1.f));
    // A single frame leaves the callback and the scale unstarted, so Kill(true) has to run those
    // too and not just finish the current part.
    Step(Dt);
    s.Kill(true);
    EXPECT_EQ(t->Position(), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(t->LocalScale(), Vector3(3.f, 3.f, 3.f));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, APartWhoseTargetDiesIsSkipped) {
    auto* other = Make("Other")->GetTransform();
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::Move(other, {1.f, 0.f, 0.f}, 1.f)).Join(Tweens::Move(t, {1.f, 0.f, 0.f}, 1.f));
    Seconds(0.25f);
    Object::Destroy(other->GetSceneObject());
    Seconds(1.f);
    // The joined move shares its start with the dead one and must still reach its end, and the
    // sequence must not wait for the lost part.
    EXPECT_EQ(t->Position(), Vector3(1.f, 0.f, 0.f));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NothingIsAddedOnceTheSequenceHasStarted) {
    Log::Capture capture;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::Move(t, {1.f, 0.f, 0.f}, 0.5f));
    Step(Dt);
    // The refused tween is not dropped. It stays an independent tween and finishes in 0.25 s.
    Tween late = Tweens::Scale(t, 2.f, 0.25f);
    s.Append(late);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    Seconds(0.5f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(t->LocalScale(), Vector3(2.f, 2.f, 2.f)); // played on its own
}

} // namespace
