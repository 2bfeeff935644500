/*
 * Tests three scenery components by running frames and reading what they leave on materials and
 * animators: a blinking emission light, a light beam coloured by its light, and an animal that
 * plays its animations in turn. Fields that a component needs when it wakes are set while awake is
 * suspended. The expected values follow from frame counts at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Project/Scripts/Uncategorized/AnimalController.h"
#include "Project/Scripts/Uncategorized/EmissionLightAnimator.h"
#include "Project/Scripts/Uncategorized/LightbeamController.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace {

class SceneryTest : public TestSupport::RuntimeTest {
protected:
    // Gives the renderer two separate materials, so that a test can see one slot change while the
    // other stays as it was.
    MeshRenderer* MakeRenderer(const std::string& name) {
        auto* renderer = Make(name)->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterials({runtime->CreateAsset<Material>(), runtime->CreateAsset<Material>()});
        return renderer;
    }
};

TEST_F(SceneryTest, AnEmissionLightWithHalfSecondPhasesBlinksOncePerSecond) {
    auto* renderer = MakeRenderer("Lamp");
    runtime->SuspendAwakeForTest();
    auto* blink = renderer->GetSceneObject()->AddComponent<Project::EmissionLightAnimator>();
    blink->renderer = renderer;
    blink->materialIndex = 1;
    blink->isOn = true;
    runtime->ResumeAwakeForTest();
    const auto emits = [&] { return renderer->Materials()[1]->IsKeywordEnabled("_EMISSION"); };
    EXPECT_TRUE(emits());
    EXPECT_FALSE(renderer->Materials()[0]->IsKeywordEnabled("_EMISSION"));

    // Counts only changes from off to on. The lamp starts lit, and as last begins with that state,
    // the start is not counted.
    int switchesOn = 0;
    bool last = emits();
    for (int frame = 0; frame < 330; ++frame) { // 5.5 s at 60 frames a second
        Step();
        if (emits() && !last) ++switchesOn;
        last = emits();
    }
    // Lit at 0 s and dark at 0.5 s, the lamp comes on again at 1, 2, 3, 4 and 5 s, which makes
    // five within 5.5 s.
    EXPECT_EQ(switchesOn, 5);
    EXPECT_EQ(renderer->GetSharedMaterial()->IsKeywordEnabled("_EMISSION"), false) << "shared materials stay as they were";
}

TEST_F(SceneryTest, ALightBeamTakesItsLightsColourScaledByTwoToThePowerOfTheIntensity) {
    auto* light = Make("Light")->AddComponent<Light>();
    light->SetColor({0.5f, 0.25f, 0.1f, 0.5f});
    light->SetIntensity(3.f);
    auto* renderer = MakeRenderer("Beam");
    auto* beam = renderer->GetSceneObject()->AddComponent<LightbeamController>();
    beam->targetLight = light;
    struct Case {
        bool useLight;
        float factor;
    };
    // Without the light's intensity the beam uses its own default, giving 2^2 = 4; with it, 2^3 =
    // 8. Red then becomes 0.5 * 8 = 4, and alpha is scaled in the same way.
    for (const Case c : {Case{false, 4.f}, Case{true, 8.f}}) {
        beam->useLightIntensity = c.useLight;
        Step();
        const Color got = renderer->GetMaterial()->GetColor("_Color");
        EXPECT_FLOAT_EQ(got.r, 0.5f * c.factor);
        EXPECT_FLOAT_EQ(got.a, 0.5f * c.factor);
    }
}

TEST_F(SceneryTest, ASequentialAnimalPlaysItsAnimationsInTurnAfterEachFullPlay) {
    auto* controller = runtime->CreateAsset<AnimatorController>();
    controller->Parameters = {{"Animation", AnimatorParameterType::Int}, {"Change", AnimatorParameterType::Trigger}};
    AnimatorLayer layer;
    layer.Name = "Base";
    for (int i = 0; i < 3; ++i) {
        const std::string state = "Idle" + std::to_string(i);
        layer.States.push_back({state, 1.f});
        // The empty source lets the transition start from whichever state is playing. It needs
        // both the trigger and the matching number, so state i is entered only when Animation
        // equals i.
        layer.Transitions.push_back(
            {"", state, {{"Change", AnimatorConditionMode::If}, {"Animation", AnimatorConditionMode::Equals, float(i)}}});
    }
    controller->Layers = {layer};
    auto* deer = Make("Deer");
    auto* animator = deer->AddComponent<Animator>();
    animator->SetController(controller);
    runtime->SuspendAwakeForTest();
    auto* animal = deer->AddComponent<Project::AnimalController>();
    animal->animationCount = 3;
    animal->sequental = true;
    runtime->ResumeAwakeForTest();

    std::vector<int> played;
    // 210 frames are 3.5 s. With states of 1 s each, that covers 0, 1 and 2 in full and half of
    // the second play of 0.
    for (int frame = 0; frame < 60 * 4 - 30; ++frame) {
        Step();
        const int now = animator->GetInteger("Animation");
        // Notes a number only when it changes, so the list shows the order of plays and not one
        // entry per frame.
        if (played.empty() || played.back() != now) played.push_back(now);
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).Name(), "Idle0");
}

} // namespace
