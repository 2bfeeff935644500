/*
 * Checks a tween that moves the weight of an animator layer, found by name, to a target over time.
 * The fixture supplies an animator with two layers, and the case samples the weight while the
 * runtime advances. It also checks that the tween ends both on completion and when its animator is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Utilities/TweenExtensions.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

using namespace Engine;
using NorvixGames::Utilities::TweenExtensions;

namespace {

class TweenExtensionsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto* controller = runtime->CreateAsset<AnimatorController>();
        AnimatorLayer base{.Name = "Base Layer"};
        base.States = {{"Idle", 1.f}};
        // The starting weight differs from both 0 and 1, so the halfway check can tell a tween
        // that starts from the current weight.
        AnimatorLayer upper{.Name = "Upper", .DefaultWeight = 0.25f};
        upper.States = {{"Wave", 1.f}};
        controller->Layers = {base, upper};
        animator = Make("Driver")->AddComponent<Animator>();
        animator->SetController(controller);
    }
    Animator* animator = nullptr;
};

TEST_F(TweenExtensionsTest, LayerWeightGoesFromItsValueToTheEndAndTheTweenDiesWithTheAnimator) {
    Tween tween = TweenExtensions::TweenLayerWeight(animator, "Upper", 1.f, 1.f);
    runtime->RunFor(0.5f);
    float midway = animator->GetLayerWeight(1);
    EXPECT_GT(midway, 0.25f);
    EXPECT_LT(midway, 1.f);
    // The base layer must stay untouched while the layer at index 1 is moving.
    EXPECT_EQ(animator->GetLayerWeight(0), 1.f);
    // Brings the total to about 1.1 seconds, just past the duration of 1.
    runtime->RunFor(0.6f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.f);
    EXPECT_FALSE(tween.IsActive());

    Tween back = TweenExtensions::TweenLayerWeight(animator, "Upper", 0.f, 1.f);
    Step();
    // The second tween has begun but is not finished, so it has to stop because its target is
    // gone.
    Object::Destroy(animator->GetSceneObject());
    Frames(3);
    EXPECT_FALSE(back.IsActive());
}

} // namespace
