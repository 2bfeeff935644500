/*
 * Drives an Animator through a small hand-built controller with two layers and checks states,
 * transitions, cross-fades and clocks. Tests set parameters or call Play, advance time in fixed
 * steps and read the state info back. Play shows at once, while a parameter change moves a state
 * only when the next frame evaluates the transitions. Normalized time is played time divided by
 * the state's length, so most expected values follow from the lengths given in SetUp.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

// An eighth of a second is exact in binary floating point, so eight steps add up to exactly 1 s
// and tests can stop one step short of a threshold.
constexpr float Dt = 0.125f;
using Mode = AnimatorConditionMode;

// A door (closed/open on a bool) and an animal (idle/walk cycled by a trigger and an int).
class AnimatorTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        controller = runtime->CreateAsset<AnimatorController>();
        controller->Parameters = {{"IsDoorOpen", AnimatorParameterType::Bool},
                                  {"Change", AnimatorParameterType::Trigger},
                                  {"Animation", AnimatorParameterType::Int},
                                  {"Speed", AnimatorParameterType::Float, 0.5f}};
        // The order of the states is free here because the default is named: "Closed" is second in
        // the list and still the start.
        AnimatorLayer base{.Name = "Base Layer", .DefaultState = "Closed"};
        // Each state has a name, a length in seconds and an optional loop flag.
        base.States = {{"Open", 2.f}, {"Closed", 1.f}, {"Idle", 1.f, true}, {"Walk", 0.5f, true}};
        // All conditions of a transition must hold together: Idle goes to Walk only with the
        // trigger set and Animation equal to 1, while Walk goes back on the trigger alone.
        base.Transitions = {
            {.From = "Closed", .To = "Open", .Conditions = {{"IsDoorOpen", Mode::If}}},
            {.From = "Open", .To = "Closed", .Conditions = {{"IsDoorOpen", Mode::IfNot}}},
            {.From = "Idle", .To = "Walk", .Conditions = {{"Change", Mode::If}, {"Animation", Mode::Equals, 1.f}}},
            {.From = "Walk", .To = "Idle", .Conditions = {{"Change", Mode::If}}},
        };
        // No default state is named, so this layer starts in its first one, "Wave". Its weight of
        // 0 does not stop its states from advancing.
        AnimatorLayer upper{.Name = "Upper", .DefaultWeight = 0.f};
        upper.States = {{"Wave", 1.f}, {"Rest", 1.f}};
        upper.Transitions = {{.From = "Wave", .To = "Rest", .HasExitTime = true, .ExitTime = 1.f}};
        controller->Layers = {base, upper};
        animator = Make("Door")->AddComponent<Animator>();
        animator->SetController(controller);
    }
    // Rounds to the nearest whole number of steps: 0.875 s gives 7.5, cut to 7. Without the added
    // half, a quotient slightly under 7 would lose a step.
    void Seconds(float s) { Frames(static_cast<int>(s / Dt + 0.5f), Dt); }
    bool In(const char* state, int layer = 0) { return animator->GetCurrentAnimatorStateInfo(layer).IsName(state); }

    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStatesWithDefaultParameters) {
    EXPECT_TRUE(In("Closed"));
    // A state answers to its bare name and to its name with the layer in front, but the layer has
    // to be the right one.
    EXPECT_TRUE(In("Base Layer.Closed"));
    EXPECT_FALSE(In("Upper.Closed"));
    EXPECT_TRUE(In("Wave", 1));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_FALSE(animator->GetBool("IsDoorOpen"));
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Lower"), -1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.f);
    animator->SetLayerWeight(1, 0.75f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.75f);
    EXPECT_TRUE(animator->HasState(0, "Walk"));
    EXPECT_FALSE(animator->HasState(1, "Walk"));
}

TEST_F(AnimatorTest, ABoolParameterDrivesTheTransitions) {
    animator->SetBool("IsDoorOpen", true);
    // Setting the parameter alone changes nothing yet; the transition is evaluated in the next
    // step.
    EXPECT_TRUE(In("Closed"));
    Step(Dt);
    EXPECT_TRUE(In("Open"));
    Seconds(1.f);
    EXPECT_TRUE(In("Open"));
    animator->SetBool("IsDoorOpen", false);
    Step(Dt);
    EXPECT_TRUE(In("Closed"));
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItFires) {
    // Play enters Idle directly, since no transition leads there from the default state "Closed".
    animator->Play("Idle");
    animator->SetInteger("Animation", 1);
    animator->SetTrigger("Change");
    Step(Dt);
    EXPECT_TRUE(In("Walk"));
    Seconds(0.5f); // consumed: Walk does not go straight back
    EXPECT_TRUE(In("Walk"));
    animator->SetTrigger("Change");
    Step(Dt);
    EXPECT_TRUE(In("Idle"));

    // A trigger whose other conditions fail stays set until they hold.
    animator->SetInteger("Animation", 0);
    animator->SetTrigger("Change");
    Seconds(0.5f);
    EXPECT_TRUE(In("Idle"));
    animator->SetInteger("Animation", 1);
    Step(Dt);
    EXPECT_TRUE(In("Walk"));
    // Walk needs only this trigger to leave, so staying in Walk shows that the reset took it back
    // before the step could use it.
    animator->SetTrigger("Change");
    animator->ResetTrigger("Change");
    Step(Dt);
    EXPECT_TRUE(In("Walk"));
}

TEST_F(AnimatorTest, NormalizedTimeGrowsWithTimeOverLengthAndPastOne) {
    // The bool has to be true for the whole test; otherwise the IfNot transition would close the
    // door in the first step.
    animator->SetBool("IsDoorOpen", true);
    animator->Play("Open"); // 2 s long, not looping
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).Length(), 2.f);
    // Now 3 s in all over a length of 2 s gives 1.5: the value is not held at 1, even for a state
    // that does not loop.
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 1.5f);

    animator->Play("Open"); // already playing: keeps its time
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 1.5f);
    // An explicit start time does restart a playing state, and it is a fraction of the length: 0.5
    // is 1 s into "Open".
    animator->Play("Open", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
    // At double speed 0.5 s plays 1 s of the state, half its length, so the time goes from 0.5 to
    // 1.
    animator->SetSpeed(2.f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 1.f);
}

TEST_F(AnimatorTest, PlayFindsTheLayerOfTheState) {
    animator->Play("Rest");
    EXPECT_TRUE(In("Rest", 1));
    EXPECT_TRUE(In("Closed", 0));
    Log::Capture capture;
    // Three calls, one warning each: an unknown state, an unknown parameter, and a float written
    // to a bool. None of them may change a state or a value.
    animator->Play("Fly");
    animator->SetBool("NoSuchParameter", true);
    animator->SetFloat("IsDoorOpen", 1.f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(In("Rest", 1));
    EXPECT_FALSE(animator->GetBool("IsDoorOpen"));
}

TEST_F(AnimatorTest, AnExitTimeTransitionFiresAfterOnePlay) {
    // Seven steps, one short of Wave's length of 1 s. The eighth reaches the exit time, and Rest
    // starts from zero.
    Seconds(0.875f);
    EXPECT_TRUE(In("Wave", 1));
    Step(Dt);
    EXPECT_TRUE(In("Rest", 1));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).NormalizedTime(), 0.f);
}

TEST_F(AnimatorTest, ACrossFadeKeepsTheOldStateCurrentUntilItEnds) {
    animator->Play("Idle");
    animator->CrossFade("Walk", 0.5f); // 0.5 s long
    Seconds(0.25f);
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).NormalizedTime(), 0.5f);
    // Walk has been playing since the fade began, and it keeps that time when it becomes current:
    // 0.5 s over its length of 0.5 s gives 1.
    Seconds(0.25f);
    EXPECT_TRUE(In("Walk"));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FALSE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 1.f);
}

TEST_F(AnimatorTest, TheUpdateModeChoosesTheClock) {
    // With the time scale at 0 the default clock stands still, while the unscaled animator gets
    // 0.5 s into the 1 s state.
    Time::SetTimeScale(0.f);
    auto* unscaled = Make("Menu")->AddComponent<Animator>();
    unscaled->SetController(controller);
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Seconds(0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.f);
    EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, ADisabledOrDestroyedAnimatorStandsStill) {
    animator->SetEnabled(false);
    Seconds(0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.f);
    // The time spent disabled is not made up: after another 0.5 s the state is at 0.5, not 1.
    animator->SetEnabled(true);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
    Object::Destroy(animator->GetSceneObject());
    // The animator must not be read after its object is destroyed; these frames show that the
    // update goes on without it.
    Seconds(0.5f);
}

TEST_F(AnimatorTest, WithoutAControllerEverythingReadsEmpty) {
    auto* bare = Make("Bare")->AddComponent<Animator>();
    Log::Capture capture;
    // Without a controller the same calls are ignored without a warning, unlike unknown names on
    // an animator that has one. Layer 3 does not exist either and reads as zero.
    bare->SetBool("IsDoorOpen", true);
    bare->Play("Open");
    Step(Dt);
    EXPECT_FALSE(bare->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(3).NormalizedTime(), 0.f);
    EXPECT_EQ(bare->LayerCount(), 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
}

TEST_F(AnimatorTest, AControllerReadsFromJson) {
    AnimatorController read;
    ASSERT_TRUE(Json::Read(Json::Write(*controller), read));
    auto* copy = Make("Copy")->AddComponent<Animator>();
    // The copy runs on what was read back, so opening the door needs the parameters, states and
    // conditions to have survived the round trip.
    copy->SetController(runtime->CreateAsset<AnimatorController>(read));
    copy->SetBool("IsDoorOpen", true);
    Step(Dt);
    EXPECT_TRUE(copy->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_TRUE(copy->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
}

} // namespace
