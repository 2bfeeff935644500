/*
 * Follows a photo mode share from the click to the share sheet: overlay parts hide, a picture is
 * captured and written to the cache, the sheet opens and the parts return. The fixture steps game
 * time in small amounts and reads the requests recorded by the share sheet. Other tests cover a
 * second click, a paused game, a failed write and a missing picture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Project/Scripts/UI/PhotoMode/UIPhotoModeShareButton.h"
#include "TestSupport/UITest.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Button.h"

using namespace Engine;
using namespace Project;

namespace {

namespace fs = std::filesystem;

// A share button with two overlay parts to hide, over a canvas the capture draws.
class UIPhotoModeShareButtonTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        menu = Make("Menu", Root());
        bar = Make("InfoBar", Root());
        auto* object = Make("Share", Root());
        button = object->AddComponent<Button>();
        // The component is never handed the button; it reacts to the clicks of the one on its own
        // object, so both must sit together.
        share = object->AddComponent<UIPhotoModeShareButton>();
        share->hiddenElements = {menu, bar};
        Step(0.01f);
    }
    // Hidden and Shown both ask for the two parts together, so a state with one part visible
    // satisfies neither.
    bool Hidden() const { return !menu->ActiveSelf() && !bar->ActiveSelf(); }
    bool Shown() const { return menu->ActiveSelf() && bar->ActiveSelf(); }
    static const std::vector<ShareRequest>& Sheets() { return ShareSheet::Get().Shown(); }
    // A file where the cache directory should be.
    static fs::path Blocked() {
        fs::create_directories(Application::TemporaryCachePath());
        const fs::path blocked = Application::TemporaryCachePath() / "blocked";
        // With a regular file at this path, no picture can be created below it, which makes the
        // write fail reliably.
        std::ofstream(blocked) << "x";
        return blocked;
    }
    // Steps until the given point in time. The small margin keeps rounding in the summed steps
    // from causing one step too many.
    void StepTo(float seconds) {
        while (Time::TimeSinceStart() < seconds - 1e-4f) Step(0.01f);
    }

    SceneObject* menu = nullptr;
    SceneObject* bar = nullptr;
    Button* button = nullptr;
    UIPhotoModeShareButton* share = nullptr;
};

TEST_F(UIPhotoModeShareButtonTest, TheOverlayHidesTheCaptureWaitsAFifthOfASecondAndThePartsReturnAtHalf) {
    // SetUp has already used some time, so the points below are measured from here. They bracket
    // the two delays: 0.15 and 0.25 around the capture at 0.2, 0.45 and 0.55 around the return at
    // 0.5.
    const float start = Time::TimeSinceStart();
    button->OnClick.Invoke();
    EXPECT_TRUE(Hidden());
    StepTo(start + 0.15f);
    EXPECT_EQ(ShareSheet::Get().OpenCount(), 0);
    StepTo(start + 0.25f);
    EXPECT_EQ(ShareSheet::Get().OpenCount(), 1);
    EXPECT_TRUE(Hidden());
    StepTo(start + 0.45f);
    EXPECT_TRUE(Hidden());
    StepTo(start + 0.55f);
    EXPECT_TRUE(Shown());

    ASSERT_EQ(Sheets().size(), 1u);
    ASSERT_EQ(Sheets()[0].files.size(), 1u);
    const fs::path file = Sheets()[0].files[0];
    EXPECT_EQ(file.parent_path(), Application::TemporaryCachePath());
    EXPECT_EQ(file.extension(), ".png");
    EXPECT_EQ(file.stem().string().size(), 36u);
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being read as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture2D picture(1, 1);
    ASSERT_TRUE(picture.LoadImage(bytes));
    // The texture began at 1 by 1, so a greater width must come from the decoded file.
    EXPECT_GT(picture.Width(), 1);
}

TEST_F(UIPhotoModeShareButtonTest, EachShareWritesANewFile) {
    for (int i = 0; i < 2; ++i) {
        button->OnClick.Invoke();
        // Longer than the half second a share takes, so the second click is not ignored.
        runtime->RunFor(0.6f);
    }
    ASSERT_EQ(Sheets().size(), 2u);
    EXPECT_NE(Sheets()[0].files.at(0), Sheets()[1].files.at(0));
    EXPECT_TRUE(fs::exists(Sheets()[0].files.at(0))) << "the cache keeps every picture";
}

TEST_F(UIPhotoModeShareButtonTest, AClickWhileAShareIsUnderWayIsIgnored) {
    button->OnClick.Invoke();
    runtime->RunFor(0.3f);
    button->OnClick.Invoke();
    // Now 0.55 s after the first click. Had the second click at 0.3 s started over, the parts
    // would stay hidden until 0.8 s.
    runtime->RunFor(0.25f);
    EXPECT_TRUE(Shown());
    runtime->RunFor(0.5f);
    EXPECT_EQ(ShareSheet::Get().OpenCount(), 1);
    EXPECT_TRUE(Shown());
}

TEST_F(UIPhotoModeShareButtonTest, NothingMovesWhileTheGameIsPaused) {
    button->OnClick.Invoke();
    Time::SetTimeScale(0.f);
    // Two seconds would be plenty for a share, but its waits run on scaled game time, which stands
    // still.
    runtime->RunFor(2.f);
    EXPECT_EQ(ShareSheet::Get().OpenCount(), 0);
    EXPECT_TRUE(Hidden());
    Time::SetTimeScale(1.f);
    runtime->RunFor(0.6f);
    EXPECT_EQ(ShareSheet::Get().OpenCount(), 1);
    EXPECT_TRUE(Shown());
}

TEST_F(UIPhotoModeShareButtonTest, AFailedWriteLogsOpensNoSheetAndStillBringsThePartsBack) {
    Application::SetTemporaryCachePath(Blocked());
    Log::Capture log;
    button->OnClick.Invoke();
    runtime->RunFor(0.6f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot write the shared picture"));
    EXPECT_EQ(ShareSheet::Get().OpenCount(), 0);
    EXPECT_TRUE(Shown());
}

TEST_F(UIPhotoModeShareButtonTest, TheScreenshotIsReleasedThreeSecondsLaterAlsoWhenTheWriteFails) {
    for (bool fail : {false, true}) {
        if (fail) Application::SetTemporaryCachePath(Blocked());
        Ref<Texture2D> texture = runtime->CreateAsset<Texture2D>(4, 4);
        // Called directly, without a click, so the three seconds count from here: the texture is
        // still there at 2.9 s and gone at 3.1 s.
        share->Share(texture.Get());
        runtime->RunFor(2.9f);
        EXPECT_TRUE(texture) << fail;
        runtime->RunFor(0.2f);
        EXPECT_FALSE(texture) << fail;
    }
}

TEST_F(UIPhotoModeShareButtonTest, WithoutAPictureTheSheetOpensEmpty) {
    share->Share(nullptr);
    Step(0.01f);
    // One request is still made, so a missing picture leaves the file list empty but does not keep
    // the sheet closed.
    ASSERT_EQ(Sheets().size(), 1u);
    EXPECT_TRUE(Sheets()[0].files.empty());
}

} // namespace
