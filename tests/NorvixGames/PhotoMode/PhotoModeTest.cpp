/*
 * Checks what the photo mode changes on entry, while it is on, and on exit: cameras, event
 * systems, sliders, filter pass, menus and frames. The rig supplies the wired scene, and the tests
 * act through Activate(), slider values and simulated touch input, then read the state back from
 * the engine objects. Camera switches and button input take effect during a frame, so a Step()
 * comes between such an action and its check. Slider changes and the event system hand-over are
 * read back at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "NorvixGames/PhotoMode/PhotoModeRig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

using namespace Engine;
using NorvixGames::PhotoMode::Blit;

namespace {

class PhotoModeTest : public TestSupport::PhotoModeRig {
protected:
    void SetUp() override { BuildPhotoMode(); }
    // The time scale is shared by the whole process and one test sets it to 0, so it is put back
    // for the tests that follow.
    void TearDown() override { Time::SetTimeScale(1.f); }
};

TEST_F(PhotoModeTest, EnteringCutsToThePhotoCameraAndLeavingCutsBack) {
    ASSERT_EQ(brain->ActiveVirtualCamera(), gameCamera);
    EXPECT_FALSE(volume->GetSceneObject()->ActiveSelf()) << "the volume waits for the photo mode";
    EXPECT_FALSE(photo->PhotoModeUI()->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(photoEvents->Enabled());

    photo->Activate(true);
    // The brain switches cameras while the frame runs. A 2 s blend would still be in progress
    // after this single step, so the checks below can tell a cut from a blend.
    Step();
    EXPECT_EQ(photoCamera->Priority(), 99);
    EXPECT_EQ(brain->ActiveVirtualCamera(), photoCamera);
    EXPECT_FALSE(brain->IsBlending()) << "a hard cut";
    EXPECT_TRUE(brain->IgnoreTimeScale());
    EXPECT_EQ(brain->UpdateMode(), BrainUpdateMode::SmartUpdate);
    EXPECT_EQ(brain->DefaultBlend().Time, 2.f) << "the blend time is back after the frame";
    EXPECT_TRUE(volume->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(blit->IsActive());
    EXPECT_FALSE(events->Enabled());
    EXPECT_EQ(EventSystem::Current(), photoEvents);
    EXPECT_EQ(photoEvents->CurrentSelectedObject(), sliders[0]->GetSceneObject());

    photo->Activate(false);
    Step();
    EXPECT_EQ(photoCamera->Priority(), 1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), gameCamera);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FALSE(brain->IgnoreTimeScale());
    EXPECT_EQ(brain->UpdateMode(), BrainUpdateMode::LateUpdate);
    EXPECT_EQ(brain->DefaultBlend().Style, CameraBlendStyle::EaseInOut);
    EXPECT_EQ(brain->DefaultBlend().Time, 2.f);
    EXPECT_FALSE(blit->IsActive());
    EXPECT_TRUE(events->Enabled());
    EXPECT_FALSE(photoEvents->Enabled());
}

TEST_F(PhotoModeTest, EnteringTwiceStillHandsTheGameItsEventSystemBack) {
    // On the second entry the photo mode's own event system is already the current one. If that
    // entry stored the current system as the one to restore, leaving would hand back photoEvents
    // and the game's would stay disabled.
    photo->Activate(true);
    photo->Activate(true);
    photo->Activate(false);
    EXPECT_TRUE(events->Enabled());
    EXPECT_EQ(EventSystem::Current(), events);
}

TEST_F(PhotoModeTest, EachSliderMapsItsRangeOntoItsSetting) {
    auto* dof = photo->Dof();
    auto* color = photo->ColorAdj();
    struct Case {
        const char* name;
        std::function<float()> read;
        float atMin, atZero, atMax;
    };
    // Row i is tested with sliders[i], so the rows follow the order of the rig's handlers. Most
    // settings run linearly from atMin to atMax, which puts 0 at the midpoint: the aperture gives
    // (1 + 32) / 2 = 16.5 and the focus (0.1 + 20) / 2 = 10.05. Distance runs backwards, from 3 to
    // -3. The vignette's alpha follows the size of the value, so both ends give 1.
    const Case cases[] = {
        {"field of view", [&] { return photoCamera->Lens().FieldOfView; }, 30.f, 60.f, 90.f},
        {"roll", [&] { return photoCamera->Lens().Dutch; }, -90.f, 0.f, 90.f},
        {"distance", [&] { return offset->Offset().z; }, 3.f, 0.f, -3.f},
        {"focus", [&] { return dof->focusDistance.value; }, 0.1f, 10.05f, 20.f},
        {"aperture", [&] { return dof->aperture.value; }, 1.f, 16.5f, 32.f},
        {"exposure", [&] { return color->postExposure.value; }, -3.f, 0.f, 3.f},
        {"contrast", [&] { return color->contrast.value; }, -50.f, 0.f, 50.f},
        {"saturation", [&] { return color->saturation.value; }, -100.f, 0.f, 100.f},
        {"vignette alpha", [&] { return photo->VignetteColor().a; }, 1.f, 0.f, 1.f},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        sliders[i]->SetValue(-1.f);
        EXPECT_NEAR(c.read(), c.atMin, 1e-4f) << c.name << " at the minimum";
        sliders[i]->SetValue(0.f);
        EXPECT_NEAR(c.read(), c.atZero, 1e-4f) << c.name << " at 0";
        // The slider's range ends at 1, so 7 must give the same setting as 1.
        sliders[i]->SetValue(7.f);
        EXPECT_NEAR(c.read(), c.atMax, 1e-4f) << c.name << " past the maximum is clamped";
        // The setting is still at its maximum from the previous step, so an unchanged reading
        // shows that NaN was not passed on to it.
        sliders[i]->SetValue(std::nanf(""));
        EXPECT_NEAR(c.read(), c.atMax, 1e-4f) << c.name << " ignores a non-finite value";
    }
    EXPECT_TRUE(dof->focusDistance.overrideState);
    EXPECT_EQ(photo->VignetteColor(), Color(1.f, 1.f, 1.f, 1.f)) << "positive values lighten the edges";
    // The loop left this slider at its maximum, which gave white. The sign picks white or black
    // and the magnitude sets the alpha, so -1 gives opaque black.
    sliders[8]->SetValue(-1.f);
    EXPECT_EQ(photo->VignetteColor(), Color(0.f, 0.f, 0.f, 1.f)) << "negative values darken them";
}

TEST_F(PhotoModeTest, EntryResetsSlidersFilterAndOffsetAndLeavingShowsHiddenMenusAgain) {
    // The offset and the shader are moved off their defaults before entry, and the rig left the
    // sliders at 0.5, so the checks below cannot pass unless entry really resets them.
    offset->SetOffset({1.f, 0.5f, 2.f});
    filter->SetShaderName("PhotoFilter/Sepia");
    photo->Activate(true);
    EXPECT_EQ(sliders[0]->Value(), 0.f);
    EXPECT_EQ(photoCamera->Lens().FieldOfView, 60.f) << "the handlers ran for the reset";
    EXPECT_EQ(offset->Offset(), Vector3(0.f, 0.f, 0.f));
    EXPECT_EQ(filter->ShaderName(), "Unlit/Texture");

    // The button is held across one Step() because the input is read during a frame, and released
    // afterwards so that later frames don't see it.
    TouchInput::PressButton("PhotoModeToggleUI");
    Step();
    TouchInput::ReleaseButton("PhotoModeToggleUI");
    EXPECT_EQ(menus->Alpha(), 0.f);
    photo->ChangeFilter(Shader::Find("PhotoFilter/Mono"));
    EXPECT_EQ(filter->ShaderName(), "PhotoFilter/Mono");
    TouchInput::PressButton("PhotoModeReset");
    Step();
    TouchInput::ReleaseButton("PhotoModeReset");
    EXPECT_EQ(filter->ShaderName(), "Unlit/Texture") << "the reset input resets";
    EXPECT_EQ(menus->Alpha(), 1.f) << "a reset shows hidden menus";

    // The reset left the menus visible, so this toggle hides them and the exit has to bring them
    // back.
    photo->ToggleUI();
    photo->Activate(false);
    EXPECT_EQ(menus->Alpha(), 1.f);
    // The photo mode is off from here on, so neither call may change anything: the menus keep
    // alpha 1 and the grid stays active.
    photo->ToggleUI();
    photo->ToggleGrid();
    EXPECT_EQ(menus->Alpha(), 1.f) << "the toggles wait for the photo mode";
    EXPECT_TRUE(photo->photoModeGrid->ActiveSelf());
}

TEST_F(PhotoModeTest, TheCraneMovesOnRealTimeWithinItsArm) {
    photo->Activate(true);
    // With game time stopped, movement can come only from unscaled time. Eight frames of 0.125 s
    // make one second, and a full axis moves the crane 0.01 in that time.
    Time::SetTimeScale(0.f);
    TouchInput::SetAxis("PhotoModeModifier2", 1.f);
    runtime->RunFor(1.f, 0.125f);
    EXPECT_NEAR(offset->Offset().y, 0.01f, 1e-5f);

    // The axis is still fully up, so without a limit this frame would carry the offset past 1.
    offset->SetOffset({0.f, 1.f, 0.f});
    Step();
    EXPECT_EQ(offset->Offset().y, 1.f) << "stops at the top of the arm";
    // Half the axis downwards for one second moves 0.005, from 1 to 0.995, which also shows that
    // the limit does not hold the crane at the top.
    TouchInput::SetAxis("PhotoModeModifier2", -0.5f);
    runtime->RunFor(1.f, 0.125f);
    EXPECT_NEAR(offset->Offset().y, 0.995f, 1e-5f);
    TouchInput::SetAxis("PhotoModeModifier2", 0.f);
}

TEST_F(PhotoModeTest, FramesShowOneAtATimeAndStayAcrossActivations) {
    auto* group = Make("Frames");
    for (int i = 0; i < 3; ++i) Make("Frame", group)->SetActive(false);
    // As in the rig, the object is inactive until frameGroup is set, so the group's three children
    // are there to be collected when it wakes.
    auto* other = Make("Other");
    other->SetActive(false);
    auto* second = other->AddComponent<PhotoMode>();
    second->frameGroup = group;
    other->SetActive(true);
    EXPECT_EQ(PhotoMode::Instance(), second) << "the latest created is the scene's photo mode";
    ASSERT_EQ(second->Frames().size(), 3u);
    // The second argument is the zero-based index that selects the frame, so ("3", 2) shows
    // Frames()[2] and must hide the one shown just before.
    second->OnFrameSwitch("2", 1);
    second->OnFrameSwitch("3", 2);
    EXPECT_FALSE(second->Frames()[1]->ActiveSelf());
    EXPECT_TRUE(second->Frames()[2]->ActiveSelf());
    second->Activate(true);
    second->Activate(false);
    EXPECT_TRUE(second->Frames()[2]->ActiveSelf());
    // Index 7 lies beyond the three frames, so the current frame has to stay as it is.
    second->OnFrameSwitch("", 7);
    EXPECT_EQ(second->PhotoModeFrame(), second->Frames()[2].Get()) << "an index without a frame is ignored";
}

TEST_F(PhotoModeTest, TheFilterPassChangesThePictureOnlyWhileThePhotoModeIsOn) {
    Screen::SetResolution(160, 90);
    auto* cube = Make("Cube");
    cube->GetTransform()->SetPosition({0.f, 0.f, 5.f});
    auto* renderer = cube->AddComponent<MeshRenderer>();
    renderer->SetMesh(MeshBuilder::Cube());
    auto* paint = runtime->CreateAsset<Material>();
    // The three channels differ on purpose: a grey cube would look the same with and without the
    // mono filter.
    paint->SetColor(Color(0.9f, 0.2f, 0.1f, 1.f));
    renderer->SetSharedMaterial(paint);
    auto frame = [] {
        RenderService::Get().RenderScreen();
        return RenderService::Get().ScreenBuffer().ColorBuffer();
    };
    // This picture is taken before entry and compared exactly at the end, so any camera, volume or
    // filter change left behind by the photo mode would show up.
    const auto plain = frame();
    photo->Activate(true);
    Step();
    // The mono picture is compared with this one and not with the plain one, because both are
    // taken in photo mode and differ only in the filter.
    const auto unfiltered = frame();
    photo->ChangeFilter(Shader::Find("PhotoFilter/Mono"));
    const auto mono = frame();
    EXPECT_NE(mono, unfiltered);
    for (const auto& c : mono) ASSERT_TRUE(c.r == c.g && c.g == c.b) << "every pixel went through the filter";

    photo->Activate(false);
    Step();
    EXPECT_EQ(frame(), plain);
}

TEST_F(PhotoModeTest, AFilterPassWithoutMaterialLogsEachFrameAndLeavesThePicture) {
    // The pass is switched on directly, without entering the photo mode, so that it runs with no
    // material. Two rendered screens must log two errors, one for each.
    blit->blitMaterial = nullptr;
    blit->SetActive(true);
    Log::Capture log;
    RenderService::Get().RenderScreen();
    RenderService::Get().RenderScreen();
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, Blit::MissingMaterialError));
    // The pass object is created even though there is no material, so its settings can still be
    // read.
    ASSERT_NE(blit->blitRenderPass, nullptr);
    EXPECT_EQ(blit->blitRenderPass->renderPassEvent, RenderPassEvent::AfterRendering);
    EXPECT_EQ(blit->blitRenderPass->profilerTag, "Photo Filter");
    EXPECT_EQ(blit->blitRenderPass->source.name, "_AfterPostProcessTexture");
    EXPECT_EQ(blit->blitRenderPass->temporaryColorTexture.name, "_TemporaryColorTexture");
}

} // namespace
