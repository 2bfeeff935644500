/*
 * Checks that a blender component on a virtual camera adds its transitions to a blend settings
 * asset, and that the camera brain then uses them. The asset is either given directly or found
 * through the main camera's brain, and both routes are tested, along with the errors when they
 * lead nowhere. The fixture creates an empty asset for each test; the helpers build the main
 * camera and attach blenders, which take effect when their object is activated.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Cameras/CameraTransitionBlender.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

using namespace Engine;
using namespace NorvixGames::Cameras;

namespace {

class CameraTransitionBlenderTest : public TestSupport::RuntimeTest {
protected:
    CameraBlenderSettings* settings = nullptr;
    CameraBrain* brain = nullptr;

    void SetUp() override { settings = runtime->CreateAsset<CameraBlenderSettings>(); }

    // Without a brain the settings flag has no effect, since there is nothing to hold the asset.
    void AddMainCamera(bool withBrain, bool withSettings) {
        auto* o = Make("Main Camera");
        o->SetTag(Camera::MainCameraTag);
        o->AddComponent<Camera>();
        if (!withBrain) return;
        brain = o->AddComponent<CameraBrain>();
        // The default is an instant cut, so a blend that takes time can only come from the custom
        // definitions.
        brain->SetDefaultBlend({CameraBlendStyle::Cut, 0.f});
        if (withSettings) brain->SetCustomBlends(settings);
    }
    static VirtualCamera* MakeCamera(const std::string& name, int priority = 10) {
        auto* camera = Make(name)->AddComponent<VirtualCamera>();
        camera->SetPriority(priority);
        return camera;
    }
    CameraTransitionBlender* AddBlender(VirtualCamera* on, std::vector<CameraTransitionBlender::CameraTransitionSettings> t,
                                        bool fromMainCamera = false, CameraBlenderSettings* asset = nullptr) {
        auto* o = on->GetSceneObject();
        // The object is inactive while the fields are filled in, because the blender reads them on
        // activation. This switches the camera on the same object off and on too.
        o->SetActive(false);
        auto* blender = o->AddComponent<CameraTransitionBlender>();
        blender->findSettingsFromMainCamera = fromMainCamera;
        blender->blenderSettings = asset;
        blender->transitions = std::move(t);
        o->SetActive(true);
        return blender;
    }
};

TEST_F(CameraTransitionBlenderTest, AddsEachPairOnceAndKeepsAPairAlreadyThere) {
    // The pair from Free to Iso is there beforehand as a cut, so the three-second linear blend
    // offered for it below must be dropped.
    settings->SetCustomBlends({{"Free", "Iso", {CameraBlendStyle::Cut, 0.f}}});
    auto* iso = MakeCamera("Iso");
    auto* orbit = MakeCamera("Orbit");
    AddBlender(MakeCamera("Free"), {{iso, {CameraBlendStyle::Linear, 3.f}}, {orbit, {CameraBlendStyle::EaseIn, 1.f}}},
               false, settings);
    // Another camera of the same name adding the same pair.
    AddBlender(MakeCamera("Free"), {{orbit, {CameraBlendStyle::Linear, 9.f}}}, false, settings);

    const auto& blends = settings->CustomBlends();
    // Four definitions were offered for two distinct pairs. The assertion ends the test here on a
    // shorter list, before the second entry is indexed.
    ASSERT_EQ(blends.size(), 2u);
    EXPECT_EQ(blends[0].To, "Iso");
    EXPECT_EQ(blends[0].Blend.Style, CameraBlendStyle::Cut);
    EXPECT_EQ(blends[1].From, "Free");
    EXPECT_EQ(blends[1].To, "Orbit");
    EXPECT_EQ(blends[1].Blend.Style, CameraBlendStyle::EaseIn);
    EXPECT_FLOAT_EQ(blends[1].Blend.Time, 1.f);
}

struct MissingCase {
    const char* name;
    bool fromMainCamera, brain, brainSettings;
    const char* error;
};

TEST_F(CameraTransitionBlenderTest, MissingSettingsAreReportedOnceAndNothingIsAdded) {
    // In the last case the brain does hold settings, but the blender is not told to look there and
    // must report its own missing asset.
    const MissingCase cases[] = {
        {"NoBrain", true, false, false, "CameraBrain not found on MainCamera"},
        {"BrainWithoutBlends", true, true, false, "Custom Blend Asset not found on CameraBrain"},
        {"NoAssetGiven", false, true, true, "has no blender settings"},
    };
    for (const auto& c : cases) {
        // The old runtime is destroyed first; assigning the new one directly would construct it
        // while the old one still existed. The settings asset came from the old runtime, so it is
        // created again as well.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        settings = runtime->CreateAsset<CameraBlenderSettings>();
        AddMainCamera(c.brain, c.brainSettings);
        // Capturing starts after the main camera is set up, so the count of one covers just the
        // cameras and the blender.
        Log::Capture log;
        AddBlender(MakeCamera("Free"), {{MakeCamera("Iso"), {}}}, c.fromMainCamera);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.name;
        EXPECT_TRUE(settings->CustomBlends().empty()) << c.name;
    }
}

TEST_F(CameraTransitionBlenderTest, TheBrainBlendsBetweenTheRigsWithTheAddedDefinition) {
    AddMainCamera(true, true);
    auto* free = MakeCamera("FreeRig", 10);
    auto* iso = MakeCamera("IsometricRig", 5);
    // No asset is passed, so the definition can reach the brain only through the settings found on
    // the main camera.
    AddBlender(free, {{iso, {CameraBlendStyle::Linear, 1.5f}}}, true);
    Step(0.125f);
    ASSERT_EQ(brain->ActiveVirtualCamera(), free);

    // Raising the priority from 5 to 20 puts this camera above the other's 10, which makes the
    // brain switch and start the blend.
    iso->SetPriority(20);
    Step(0.125f);
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveBlend()->To.Get(), iso);
    EXPECT_FLOAT_EQ(brain->ActiveBlend()->Duration(), 1.5f);
    EXPECT_EQ(brain->ActiveBlend()->Definition.Style, CameraBlendStyle::Linear);
    // Together with the step already taken, this runs past the 1.5 seconds of the blend.
    runtime->RunFor(1.5f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), iso);
}

} // namespace
