/*
 * Steps a camera brain through frames and checks which virtual camera it follows and what pose and
 * lens it writes to the real camera. Tests steer the choice through priority and activation, then
 * step: one frame makes the brain notice a switch, and further frames carry the blend. The blend
 * comes from the brain's default or from a settings asset matched by object names. Blend checks
 * rely on a fixed frame length, so a given number of frames lands exactly on the half and the end
 * of a blend.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraBlenderSettings.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTestHelpers.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

using namespace Engine;
using Engine::MathTest::Near;

namespace {

constexpr float Dt = 0.125f; // exact in binary, so blend times add up exactly

// Holds one tagged main camera with its brain; the virtual cameras are made by each test.
class CameraBrainTest : public TestSupport::RuntimeTest {
protected:
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;

    void SetUp() override {
        auto* o = Make("Main Camera");
        o->SetTag(Camera::MainCameraTag);
        camera = o->AddComponent<Camera>();
        brain = o->AddComponent<CameraBrain>();
        // Cutting by default means a switch shows its full result within one step, so only tests
        // that set another blend have to wait for it.
        brain->SetDefaultBlend({CameraBlendStyle::Cut, 0.f});
    }

    // The component is enabled as it is added, so the order of these calls is also the order that
    // settles equal priorities.
    static VirtualCamera* MakeVirtual(const std::string& name, int priority, Vector3 position = {}, float fov = 60.f) {
        auto* o = Make(name);
        o->GetTransform()->SetPosition(position);
        auto* v = o->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        v->SetFieldOfView(fov);
        return v;
    }
    Vector3 CameraPosition() const { return camera->GetTransform()->Position(); }
    // Turns seconds into whole frames; the added 0.5 rounds to the nearest instead of down. 0.5 s
    // gives 4 frames and 1 s gives 8.
    void Seconds(float s) { Frames(static_cast<int>(s / Dt + 0.5f), Dt); }
};

TEST_F(CameraBrainTest, TheHighestPriorityIsLiveAndTheLatestEnabledWinsATie) {
    auto* low = MakeVirtual("Low", 10);
    auto* high = MakeVirtual("High", 20);
    Step(Dt);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    EXPECT_TRUE(high->IsLive());
    EXPECT_FALSE(low->IsLive());

    // Same priority as High but enabled later, so it takes over.
    auto* tie = MakeVirtual("Tie", 20);
    Step(Dt);
    EXPECT_EQ(brain->ActiveVirtualCamera(), tie);

    // Switching the object off and on makes High the latest enabled, which wins the tie back
    // without any change of priority.
    high->GetSceneObject()->SetActive(false);
    high->GetSceneObject()->SetActive(true);
    Step(Dt);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    EXPECT_FALSE(tie->IsLive());

    high->SetPriority(5);
    Step(Dt);
    EXPECT_EQ(brain->ActiveVirtualCamera(), tie);

    // Disabling the component alone takes it out of the choice. Low wins with 10, because High is
    // down to 5 by now.
    tie->SetEnabled(false);
    Step(Dt);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
}

TEST_F(CameraBrainTest, WithoutALiveCameraTheCameraKeepsItsLastPose) {
    auto* only = MakeVirtual("Only", 10, {3.f, 0.f, 0.f});
    Step(Dt);
    // The only candidate goes away. The brain then has no active camera, yet leaves the real one
    // at x = 3 instead of sending it to the origin.
    only->GetSceneObject()->SetActive(false);
    Step(Dt);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Near(CameraPosition(), {3.f, 0.f, 0.f}));
}

TEST_F(CameraBrainTest, ABlendReachesTheNewCameraAtItsBlendTimeAlongItsStyle) {
    struct Case {
        CameraBlendStyle style;
        float time;
        float weightAtHalf; // share of the way covered at half the blend time
    };
    // The easing rows differ from linear at the halfway point, except ease in-out, which is
    // symmetric and also passes 0.5. A cut ignores its time, and a linear blend of 0 s acts as a
    // cut.
    const Case cases[] = {
        {CameraBlendStyle::Cut, 1.f, 1.f},
        {CameraBlendStyle::Linear, 0.f, 1.f},
        {CameraBlendStyle::Linear, 1.f, 0.5f},
        {CameraBlendStyle::EaseInOut, 1.f, 0.5f},
        {CameraBlendStyle::EaseIn, 1.f, 0.375f},
        {CameraBlendStyle::EaseOut, 1.f, 0.625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        SCOPED_TRACE(c.time);
        auto* from = MakeVirtual("From", 10, {0.f, 0.f, 0.f}, 40.f);
        auto* to = MakeVirtual("To", 5, {8.f, 0.f, 0.f}, 80.f);
        brain->SetDefaultBlend({c.style, c.time});
        Step(Dt);
        ASSERT_EQ(brain->ActiveVirtualCamera(), from);

        // To now outranks From. The step that notices this starts the blend at weight 0, so the
        // camera still stands at the origin; a cut is already at x = 8.
        to->SetPriority(20);
        Step(Dt);
        bool cut = c.style == CameraBlendStyle::Cut || c.time <= 0.f;
        EXPECT_EQ(brain->IsBlending(), !cut);
        EXPECT_TRUE(Near(CameraPosition(), cut ? Vector3{8.f, 0.f, 0.f} : Vector3{}));
        EXPECT_EQ(from->IsLive(), !cut) << "the outgoing camera is live while blending";

        Seconds(0.5f);
        // Position and field of view share one weight. Ease in at 0.375 gives x = 3 and 55
        // degrees; ease out at 0.625 gives x = 5 and 65 degrees.
        EXPECT_TRUE(Near(CameraPosition(), {8.f * c.weightAtHalf, 0.f, 0.f}));
        EXPECT_NEAR(camera->FieldOfView(), 40.f + 40.f * c.weightAtHalf, 1e-3f);

        Seconds(0.5f);
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_EQ(brain->ActiveBlend(), nullptr);
        EXPECT_TRUE(Near(CameraPosition(), {8.f, 0.f, 0.f}));
        EXPECT_FLOAT_EQ(camera->FieldOfView(), 80.f);
        EXPECT_FALSE(from->IsLive());

        // Both cameras must go before the next pass: the old To, at priority 20, would otherwise
        // beat the new From at 10.
        Object::Destroy(from->GetSceneObject());
        Object::Destroy(to->GetSceneObject());
        Step(Dt);
    }
}

TEST_F(CameraBrainTest, AnInterruptedBlendContinuesFromTheViewOfThatMoment) {
    auto* a = MakeVirtual("A", 10, {0.f, 0.f, 0.f});
    auto* b = MakeVirtual("B", 5, {8.f, 0.f, 0.f});
    auto* c = MakeVirtual("C", 1, {8.f, 8.f, 0.f});
    brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.f});
    Step(Dt);
    b->SetPriority(20);
    Step(Dt);
    Seconds(0.5f);
    ASSERT_TRUE(Near(CameraPosition(), {4.f, 0.f, 0.f}));

    // C takes over while A to B is half done at x = 4. The new blend has to start from that mixed
    // view; starting from B's own pose would make the camera jump to x = 8.
    c->SetPriority(30);
    Step(Dt);
    EXPECT_TRUE(Near(CameraPosition(), {4.f, 0.f, 0.f})) << "no jump when a blend is interrupted";
    ASSERT_NE(brain->ActiveBlend(), nullptr);
    EXPECT_EQ(brain->ActiveBlend()->To.Get(), c);
    // A full blend time is needed again: the interrupted half second does not count towards the
    // new blend.
    Seconds(1.f);
    EXPECT_TRUE(Near(CameraPosition(), {8.f, 8.f, 0.f}));
    (void)a;
}

TEST_F(CameraBrainTest, CustomBlendsMatchByNamesBeforeWildcardsAndTheDefault) {
    auto* settings = runtime->CreateAsset<CameraBlenderSettings>();
    const std::string any = CameraBlenderSettings::AnyCamera;
    // The most general entry stands first on purpose. "Chase" to "Orbit" fits all four entries, so
    // a search that took the first match would return 4 s instead of 1 s.
    settings->SetCustomBlends({
        {any, any, {CameraBlendStyle::Linear, 4.f}},
        {"Chase", any, {CameraBlendStyle::Linear, 3.f}},
        {any, "Orbit", {CameraBlendStyle::Linear, 2.f}},
        {"Chase", "Orbit", {CameraBlendStyle::EaseIn, 1.f}},
    });
    struct Case {
        const char* from;
        const char* to;
        float time;
    };
    // One pair for each rank: both names match (1 s), only the target (2 s), only the source (3
    // s), neither (4 s).
    const Case cases[] = {
        {"Chase", "Orbit", 1.f}, {"Hood", "Orbit", 2.f}, {"Chase", "Hood", 3.f}, {"Hood", "Roof", 4.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const CameraBlendDefinition* found = settings->FindBlend(c.from, c.to);
        ASSERT_NE(found, nullptr);
        EXPECT_FLOAT_EQ(found->Time, c.time);
    }

    brain->SetDefaultBlend({CameraBlendStyle::EaseInOut, 7.f});
    EXPECT_FLOAT_EQ(brain->LookupBlend("Chase", "Orbit").Time, 7.f) << "no settings: the default blend";
    brain->SetCustomBlends(settings);
    // Ease in occurs only in the entry with both names, so the style alone shows which entry was
    // used.
    EXPECT_EQ(brain->LookupBlend("Chase", "Orbit").Style, CameraBlendStyle::EaseIn);

    // The list is read and replaced as a whole; the brain sees the new list at its next switch.
    std::vector<CameraCustomBlend> list = settings->CustomBlends();
    // Dropping the entry with two wildcards leaves "Hood" to "Pit" without a match, so the lookup
    // falls back to the 7 s default.
    list.erase(list.begin());
    list.push_back({any, "Roof", {CameraBlendStyle::Cut, 0.f}});
    settings->SetCustomBlends(list);
    EXPECT_FLOAT_EQ(brain->LookupBlend("Hood", "Pit").Time, 7.f);

    MakeVirtual("Chase", 10, {0.f, 0.f, 0.f});
    auto* orbit = MakeVirtual("Orbit", 5, {8.f, 0.f, 0.f});
    auto* roof = MakeVirtual("Roof", 1, {0.f, 8.f, 0.f});
    Step(Dt);
    // The live camera changes from Chase to Orbit, and the names of their objects select the exact
    // entry: ease in over 1 s.
    orbit->SetPriority(20);
    Step(Dt);
    ASSERT_NE(brain->ActiveBlend(), nullptr);
    EXPECT_EQ(brain->ActiveBlend()->Definition.Style, CameraBlendStyle::EaseIn);
    EXPECT_FLOAT_EQ(brain->ActiveBlend()->Duration(), 1.f);
    Seconds(1.f);

    // Orbit to Roof fits only the entry just added, which is a cut, so a single step finishes the
    // move.
    roof->SetPriority(30);
    Step(Dt);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Near(CameraPosition(), {0.f, 8.f, 0.f}));
}

TEST_F(CameraBrainTest, IgnoringTheTimeScaleBlendsWhileTheGameIsPaused) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        auto* from = MakeVirtual("From", 10, {0.f, 0.f, 0.f});
        auto* to = MakeVirtual("To", 5, {8.f, 0.f, 0.f});
        brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.f});
        brain->SetIgnoreTimeScale(ignore);
        Step(Dt);
        // Time stops only after From has gone live in a normal frame. The blend then either stays
        // at weight 0 for all 8 frames or, with the scale ignored, runs its full second to x = 8.
        Time::SetTimeScale(0.f);
        to->SetPriority(20);
        Step(Dt);
        Seconds(1.f);
        EXPECT_TRUE(Near(CameraPosition(), ignore ? Vector3{8.f, 0.f, 0.f} : Vector3{}));
        EXPECT_EQ(brain->IsBlending(), !ignore);

        // The scale is put back so that the next pass starts with running time, as this one did.
        Time::SetTimeScale(1.f);
        Object::Destroy(from->GetSceneObject());
        Object::Destroy(to->GetSceneObject());
        Step(Dt);
    }
}

TEST_F(CameraBrainTest, TheBrainWritesTheLivePoseAndLensToItsCameraAfterTweens) {
    auto* live = MakeVirtual("Live", 10, {1.f, 2.f, 3.f}, 35.f);
    live->GetTransform()->SetEulerAngles({10.f, 20.f, 0.f});
    live->SetDutch(15.f);
    Step(Dt);
    // The roll is multiplied on the right, so it turns about the camera's own forward axis after
    // pitch and yaw have been applied.
    Quaternion expected = Quaternion::Euler(10.f, 20.f, 0.f) * Quaternion::AngleAxis(15.f, Vector3::Forward());
    EXPECT_TRUE(Near(CameraPosition(), {1.f, 2.f, 3.f}));
    EXPECT_TRUE(Near(camera->GetTransform()->Rotation(), expected));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 35.f);
    EXPECT_TRUE(Near(brain->Position(), {1.f, 2.f, 3.f}));
    EXPECT_TRUE(Near(brain->Rotation(), expected));
    EXPECT_EQ(CameraBrain::GetActiveBrain(0), brain);
    // There is one brain, so index 1 is past the end and gives null.
    EXPECT_EQ(CameraBrain::GetActiveBrain(1), nullptr);

    // A tween moving the camera is shown in the frame it moves, not one frame late.
    Tweens::Move(live->GetTransform(), {9.f, 2.f, 3.f}, 1.f).SetEase(Ease::Linear);
    for (int frame = 0; frame < 4; ++frame) {
        Step(Dt);
        EXPECT_TRUE(Near(CameraPosition(), live->GetTransform()->Position()));
    }
    // The comparison in the loop would also hold if nothing moved; this shows that the tween did
    // carry the camera along.
    EXPECT_GT(CameraPosition().x, 1.f);
}

TEST_F(CameraBrainTest, InFixedUpdateModeTheBrainMovesTheCameraOnPhysicsStepsOnly) {
    brain->SetUpdateMode(BrainUpdateMode::FixedUpdate);
    MakeVirtual("Live", 10, {5.f, 0.f, 0.f});
    Time::SetFixedDeltaTime(0.02f);
    // Half of a 0.02 s physics step passes, so none runs and the camera stays at the origin. The
    // second 0.01 s completes the step, and the brain moves the camera then.
    Step(0.01f);
    EXPECT_TRUE(Near(CameraPosition(), {})) << "no physics step yet";
    Step(0.01f);
    EXPECT_TRUE(Near(CameraPosition(), {5.f, 0.f, 0.f}));
}

} // namespace
