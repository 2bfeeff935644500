/*
 * Tests the parts around photo mode: the sticker controller, the pauser, the debugger's warnings,
 * the text slider, the info bars, the look input and the table of input actions. Most fixtures
 * build an object while it is inactive, set its public references and then activate it, because
 * the components read those references when they are created. Input is fed through the static
 * TouchInput and read after a Step. The time scale and the axes are static too, so tests that
 * change them put them back.
 */
#include <gtest/gtest.h>

#include "NorvixGames/PhotoMode/CustomInputProvider.h"
#include "NorvixGames/PhotoMode/InfoBarController.h"
#include "NorvixGames/PhotoMode/PhotoModeDebugger.h"
#include "NorvixGames/PhotoMode/PhotoModePauser.h"
#include "NorvixGames/PhotoMode/PhotoModeRig.h"
#include "NorvixGames/PhotoMode/PhotoModeStickerController.h"
#include "NorvixGames/PhotoMode/TextSlider.h"
#include "Project/Scripts/Utils/Constants.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RichText.h"

using namespace Engine;
using namespace NorvixGames::PhotoMode;

namespace {

// Builds a sticker panel with a chosen number of stamp slots and pictures, so each test can pick
// the smallest pool that shows its rule.
class StickerTest : public TestSupport::UITest {
protected:
    PhotoModeStickerController* stickers = nullptr;
    RectTransform* overlay = nullptr;
    RectTransform* preview = nullptr;
    std::vector<Sprite*> pictures;

    void Build(int poolSize, int pictureCount) {
        auto* panel = UI::CreateUIObject("Stickers", Root())->GetSceneObject();
        // Kept inactive until the references below are set, so that the controller is not created
        // with empty ones.
        panel->SetActive(false);
        stickers = panel->AddComponent<PhotoModeStickerController>();
        overlay = UI::CreateUIObject("Overlay", Root());
        // The overlay gets an Image of its own to show that the pool takes only the images of its
        // children.
        overlay->GetSceneObject()->AddComponent<Image>();
        // A fully transparent colour marks a slot as free; stamping turns it white and deleting
        // makes it clear again.
        for (int i = 0; i < poolSize; ++i)
            UI::CreateUIObject("Slot", overlay->GetSceneObject())->GetSceneObject()->AddComponent<Image>()->SetColor(
                Color(0.f, 0.f, 0.f, 0.f));
        auto* cursor = UI::CreateUIObject("Cursor", Root());
        stickers->stickerCursor = cursor->GetSceneObject()->AddComponent<CanvasGroup>();
        // The preview sits under the cursor, so moving or turning the cursor carries it along.
        preview = UI::CreateUIObject("Preview", cursor->GetSceneObject());
        preview->GetSceneObject()->AddComponent<Image>();
        // A known start width, from which the scaling test counts.
        preview->SetSizeDelta({100.f, 100.f});
        stickers->stickerOverlay = overlay;
        stickers->stickerPreview = preview;
        stickers->stickerCanvas = panel->AddComponent<CanvasGroup>();
        for (auto* slot : {&stickers->prevSticker, &stickers->currentSticker, &stickers->nextSticker})
            *slot = UI::CreateUIObject("Gallery", panel)->GetSceneObject()->AddComponent<Image>();
        auto* texture = runtime->CreateAsset<Texture2D>(4, 4);
        for (int i = 0; i < pictureCount; ++i) {
            pictures.push_back(runtime->CreateAsset<Sprite>("Sticker " + std::to_string(i), texture));
            stickers->stickerSprites.emplace_back(pictures.back());
        }
        // Creation runs here, after the slots, the gallery images and the sprites are in place.
        panel->SetActive(true);
    }

    Image* Slot(size_t i) const { return stickers->StickerPool()[i]->GetComponent<Image>(); }
};

TEST_F(StickerTest, APoolOfThreeReusesTheOldestStampAndDeletesNewestFirst) {
    Build(3, 2);
    ASSERT_EQ(stickers->StickerPool().size(), 3u) << "the overlay itself holds no stamp";
    // Stamping before the mode is switched on leaves the amount at 0.
    stickers->StampSticker();
    EXPECT_EQ(stickers->StickerAmountCount(), 0) << "nothing outside sticker mode";

    stickers->ToggleStickerMode(true);
    EXPECT_EQ(stickers->stickerCanvas->Alpha(), 1.f);
    for (int i = 0; i < 4; ++i) {
        // Each stamp gets its own x, 100 to 103, so the position of a slot tells which stamp it
        // holds.
        preview->SetPosition({100.f + i, 200.f, 0.f});
        stickers->StampSticker();
    }
    // Stamps 1 to 3 fill slots 0 to 2 and the fourth wraps round to slot 0, overwriting x 100 with
    // 103.
    EXPECT_EQ(stickers->StickerPool()[0]->Position().x, 103.f) << "the fourth stamp took the first slot";
    EXPECT_EQ(Slot(0)->GetColor(), Color::White());
    EXPECT_EQ(Slot(0)->GetSprite(), pictures[0]);

    const Color clear(0.f, 0.f, 0.f, 0.f);
    // Deleting walks backwards from the newest stamp, so the slots clear in the order 0, 2, 1.
    stickers->DeleteSticker();
    EXPECT_EQ(Slot(0)->GetColor(), clear) << "the 4th stamp goes first";
    stickers->DeleteSticker();
    EXPECT_EQ(Slot(2)->GetColor(), clear) << "then the 3rd";
    stickers->DeleteSticker();
    EXPECT_EQ(Slot(1)->GetColor(), clear) << "then the 2nd";
    stickers->DeleteSticker();
    // Four stamps less three deletes leave an amount of 1. The next slot in line is 0, which is
    // already clear, so the fourth delete does not lower the amount.
    EXPECT_EQ(stickers->StickerAmountCount(), 1) << "a transparent slot stops the deletes";
}

TEST_F(StickerTest, TheGalleryWrapsAroundItsPictures) {
    Build(1, 5);
    stickers->ToggleStickerMode(true);
    // With five pictures, the one before index 0 is index 4.
    EXPECT_EQ(stickers->prevSticker->GetSprite(), pictures[4]);
    EXPECT_EQ(stickers->currentSticker->GetSprite(), pictures[0]);
    EXPECT_EQ(stickers->nextSticker->GetSprite(), pictures[1]);
    stickers->ChangeStickerSprite(-1);
    EXPECT_EQ(stickers->StickerSpriteCount(), 4);
    EXPECT_EQ(preview->GetComponent<Image>()->GetSprite(), pictures[4]);
    stickers->ChangeStickerSprite(1);
    // The step of 1 wraps from 4 to 0; the step of 3 then leaves the index at 0 and not at 3.
    stickers->ChangeStickerSprite(3);
    EXPECT_EQ(stickers->StickerSpriteCount(), 0);
}

TEST_F(StickerTest, AGalleryWithoutPicturesDoesNothing) {
    // An empty picture list gives nothing to wrap around, so the index has to stay at 0 and the
    // gallery image without a sprite.
    Build(1, 0);
    stickers->ToggleStickerMode(true);
    stickers->ChangeStickerSprite(1);
    stickers->StampSticker();
    EXPECT_EQ(stickers->currentSticker->GetSprite(), nullptr);
    EXPECT_EQ(stickers->StickerSpriteCount(), 0);
}

TEST_F(StickerTest, ScalingStopsAtItsBoundsWhateverTheStrengthOfTheInput) {
    Build(1, 1);
    // With a frame of 0.1 seconds, an input of 0.5 changes the width by 600 * 0.1 * 0.5 = 30, and
    // an input of -2 by 120.
    stickers->stickerScaleSpeed = 600.f;
    stickers->ToggleStickerMode(true);
    for (int i = 0; i < 20; ++i) {
        // The frame comes first because the change in width depends on its duration.
        Step(0.1f);
        stickers->ScaleStickers(0.5f);
    }
    const float widest = preview->SizeDelta().x;
    EXPECT_GE(widest, PhotoModeStickerController::MaxPreviewWidth);
    // The bound is tested before a step and the result is not clamped, so the width may pass it by
    // less than one step of 30; the extra 0.1 allows for rounding.
    EXPECT_LT(widest, PhotoModeStickerController::MaxPreviewWidth + 30.1f) << "one step may end past the bound";
    for (int i = 0; i < 20; ++i) {
        Step(0.1f);
        stickers->ScaleStickers(-2.f);
    }
    EXPECT_LE(preview->SizeDelta().x, PhotoModeStickerController::MinPreviewWidth);
    // The same rule downwards, where one step is 120.
    EXPECT_GT(preview->SizeDelta().x, PhotoModeStickerController::MinPreviewWidth - 120.1f);
    EXPECT_EQ(stickers->stickerCursor->GetComponent<RectTransform>()->SizeDelta().x - 100.f,
              preview->SizeDelta().x - 100.f)
        << "the cursor grows with the preview";
}

TEST_F(StickerTest, FlippingMirrorsAndResetPutsEverythingBack) {
    Build(2, 3);
    stickers->ToggleStickerMode(true);
    stickers->FlipSticker(false);
    EXPECT_EQ(preview->LocalScale(), Vector3(-1.f, 1.f, 1.f));
    stickers->FlipSticker(false);
    EXPECT_EQ(preview->LocalScale(), Vector3(1.f, 1.f, 1.f));
    // A third flip leaves the preview mirrored, so the reset has something to undo.
    stickers->FlipSticker(false);
    stickers->ChangeStickerSprite(1);
    stickers->StampSticker();
    Step(0.5f);
    // Moves and turns the cursor, not the preview, which is why the reset is checked on the
    // cursor's rectangle below.
    stickers->MoveStickers({1.f, 0.f});
    stickers->RotateStickers(1.f);
    stickers->ResetStickers();
    EXPECT_EQ(preview->LocalScale(), Vector3(1.f, 1.f, 1.f));
    // The reset clears the stamped slot as well as the cursor, the flip and the picture index.
    EXPECT_EQ(Slot(0)->GetColor(), Color(0.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(stickers->StickerSpriteCount(), 0);
    auto* cursor = stickers->stickerCursor->GetComponent<RectTransform>();
    EXPECT_EQ(cursor->AnchoredPosition(), Vector2(0.f, 0.f));
    EXPECT_EQ(cursor->LocalRotation(), Quaternion::Identity());
}

// Adds a pauser and a sticker controller to the photo mode rig, so one pause input can reach both.
class PauserTest : public TestSupport::PhotoModeRig {
protected:
    PhotoModePauser* pauser = nullptr;
    PhotoModeStickerController* stickers = nullptr;

    void SetUp() override {
        BuildPhotoMode();
        // Switched off so that the flag and the sticker controller are in place before the pauser
        // is created.
        root->SetActive(false);
        pauser = root->AddComponent<PhotoModePauser>();
        pauser->pauseActionActivation = true;
        stickers = Make("Stickers", root)->AddComponent<PhotoModeStickerController>();
        root->SetActive(true);
    }
    // The time scale is static, and a test that stops while paused would leave it at 0 for the
    // tests that follow.
    void TearDown() override { Time::SetTimeScale(1.f); }

    // Runs one frame with the button down and one with it up, so that every call counts as a new
    // press.
    void PressPause() {
        TouchInput::PressButton("PhotoModePause");
        Step();
        TouchInput::ReleaseButton("PhotoModePause");
        Step();
    }
};

TEST_F(PauserTest, ThePauseInputLeavesStickerModeFirstThenPausesAndRestoresTheTimeScaleItFound) {
    // A scale other than 1 shows that the pauser brings back the value it found and not a fixed
    // default.
    Time::SetTimeScale(0.5f);
    stickers->ToggleStickerMode(true);
    // In sticker mode the press is used up by leaving that mode, so photo mode stays off and time
    // keeps running at 0.5.
    PressPause();
    EXPECT_FALSE(stickers->IsActive());
    EXPECT_FALSE(photo->PhotoModeOn());
    EXPECT_EQ(Time::TimeScale(), 0.5f);

    PressPause();
    EXPECT_TRUE(pauser->GamePaused());
    EXPECT_TRUE(photo->PhotoModeOn());
    EXPECT_EQ(Time::TimeScale(), 0.f);

    PressPause();
    EXPECT_FALSE(photo->PhotoModeOn());
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST(PhotoModeDebuggerTest, WarningsNameTheMissingPartAndTheDimmedBlocks) {
    // Declared before the runtime so that the folder is still there while the runtime shuts down.
    TestSupport::TempDataDir dir;
    Runtime runtime;
    auto group = [](const char* name) { return SceneObject::Create(name)->AddComponent<CanvasGroup>(); };
    struct Case {
        const char* identifier;
        PhotoModeDebugger::Canvases canvases;
        // Tells a call without a canvas list, passed as null, from one that has a list.
        bool withCanvases;
        const char* expected;
    };
    // The cases cover the three wordings: no block part without canvases, the singular for one,
    // and the plural with a comma for two.
    const Case cases[] = {
        {"Player Object", {}, false, "<b>Photo Mode Debug:</b> \n <b>Player Object</b> is not set."},
        {"Camera Offset", {group("Offset Menu")}, true,
         "<b>Photo Mode Debug:</b> \n <b>Camera Offset</b> is not set. UI block disabled: <b><i>Offset Menu</i></b>"},
        {"Blit Asset", {group("Filters"), group("Presets")}, true,
         "<b>Photo Mode Debug:</b> \n <b>Blit Asset</b> is not set. UI blocks disabled: <b><i>Filters</i></b>, "
         "<b><i>Presets</i></b>"},
    };
    for (const auto& c : cases) {
        // A new capture in each pass makes the count of 1 refer to a single call.
        Log::Capture log;
        PhotoModeDebugger::DebugMessage(c.identifier, c.withCanvases ? &c.canvases : nullptr);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].Level, LogLevel::Warning);
        EXPECT_EQ(log.Entries()[0].Message, c.expected);
    }
    auto dimmed = cases[2].canvases;
    // Switching a block off dims it to an alpha of 0.2 and stops input, but leaves it visible.
    PhotoModeDebugger::SetBlock(dimmed, false);
    EXPECT_FLOAT_EQ(dimmed[0]->Alpha(), 0.2f);
    EXPECT_FALSE(dimmed[1]->Interactable());
}

TEST_F(PauserTest, MissingPartsAreReportedOnceAtCreation) {
    auto* object = Make("Broken");
    object->SetActive(false);
    auto* broken = object->AddComponent<PhotoMode>();
    auto* debugger = object->AddComponent<PhotoModeDebugger>();
    auto* filters = Make("Filter Menu")->AddComponent<CanvasGroup>();
    debugger->filterCanvases.emplace_back(filters);
    broken->photoModeDebugger = debugger;
    // The capture has to start before the activation, because the missing parts are reported
    // during creation.
    Log::Capture log;
    object->SetActive(true);
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
    EXPECT_TRUE(log.Contains("<b>Player Object</b>"));
    EXPECT_TRUE(log.Contains("<b>Blit Asset</b> is not set. UI block disabled: <b><i>Filter Menu</i></b>"));
    // Reporting a missing blit asset also disables the filter block named in the warning.
    EXPECT_FLOAT_EQ(filters->Alpha(), 0.2f);
    EXPECT_FALSE(filters->Interactable());
}

class TextSliderTest : public TestSupport::UITest {};

TEST_F(TextSliderTest, ArrowsGreyOutAtTheEndsAndEachOptionRaisesItsEvent) {
    auto* slider = UI::CreateSlider("Filter", Root());
    slider->GetSceneObject()->SetActive(false);
    auto* text = slider->GetSceneObject()->AddComponent<TextSlider>();
    text->sliderText = UI::CreateUIObject("Title", Root())->GetSceneObject()->AddComponent<RichText>();
    text->leftArrow = UI::CreateUIObject("Left", Root())->GetSceneObject()->AddComponent<Image>();
    text->rightArrow = UI::CreateUIObject("Right", Root())->GetSceneObject()->AddComponent<Image>();
    std::vector<int> raised;
    text->options.reserve(3); // a copied notice list keeps no listeners
    for (int i = 0; i < 3; ++i) {
        text->options.emplace_back();
        text->options.back().optionTitle = "Option " + std::to_string(i);
        text->options.back().optionEvent.AddListener([&raised, i] { raised.push_back(i); });
    }
    // The slider does not reach the text by itself; this listener passes each change on.
    slider->OnValueChanged.AddListener([text](float v) { text->UpdateTextSlider(v); });
    slider->GetSceneObject()->SetActive(true);
    // The range comes from the options: three of them give the values 0 to 2.
    EXPECT_EQ(slider->MaxValue(), 2.f);

    struct Case {
        float value;
        const char* title;
        bool leftActive, rightActive;
    };
    // The slider already stands at 0, so the 0 case comes last, where it is a real change and
    // raises its event again.
    const Case cases[] = {{1.f, "Option 1", true, true}, {2.f, "Option 2", true, false}, {0.f, "Option 0", false, true}};
    for (const auto& c : cases) {
        slider->SetValue(c.value);
        EXPECT_EQ(text->sliderText->GetText(), c.title);
        // An arrow has the active colour only if there is an option on its side; the comparison is
        // turned into a bool and matched with the expected one.
        EXPECT_EQ(text->leftArrow->GetColor() == text->activeColor, c.leftActive) << c.value;
        EXPECT_EQ(text->rightArrow->GetColor() == text->activeColor, c.rightActive) << c.value;
    }
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 2, 0})) << "at creation, then per change";
}

TEST_F(TextSliderTest, InfoBarsFollowTheModeAndTheDevice) {
    auto* object = Make("Info");
    object->SetActive(false);
    auto* bars = object->AddComponent<InfoBarController>();
    auto* menusObject = Make("Menus");
    auto* menuGroup = menusObject->AddComponent<CanvasGroup>();
    bars->photoModeMenus = menusObject;
    auto* look = Make("Look")->AddComponent<CustomInputProvider>();
    bars->photoModeCameraInputProvider = look;
    SceneObject* all[4];
    // The order is keyboard then gamepad, with the default bar before the sticker bar in each
    // pair, and the expected vectors below follow it.
    Ref<SceneObject>* slots[4] = {&bars->defaultInfoBarKeyboard, &bars->stickerInfoBarKeyboard,
                                  &bars->defaultInfoBarGamepad, &bars->stickerInfoBarGamepad};
    for (int i = 0; i < 4; ++i) *slots[i] = all[i] = Make("Bar");
    object->SetActive(true);

    auto shown = [&] {
        std::vector<bool> out;
        for (auto* o : all) out.push_back(o->ActiveSelf());
        return out;
    };
    // The keyboard is the device at the start, so the sticker bar at index 1 shows. The menus and
    // the camera look are switched off meanwhile.
    bars->StickerModeActivation(true);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(menuGroup->Interactable());
    EXPECT_EQ(look->GetAxisValue(0), 0.f);
    EXPECT_FALSE(look->active);
    // Changing the device keeps the mode, so the bar moves from index 1 to index 3, the gamepad's
    // sticker bar.
    bars->SetKeyboardModeActive(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    bars->StickerModeActivation(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(menuGroup->Interactable());
    EXPECT_TRUE(look->active);
}

TEST_F(TextSliderTest, TheLookProviderAnswersItsTwoAxes) {
    auto* look = Make("Look")->AddComponent<CustomInputProvider>();
    TouchInput::SetAxis("DroneLookHorizontal", 0.25f);
    TouchInput::SetAxis("DroneLookVertical", -0.5f);
    // The axes are set first and read after a frame.
    Step();
    EXPECT_EQ(look->GetAxisValue(0), 0.25f);
    EXPECT_EQ(look->GetAxisValue(1), -0.5f);
    // An axis other than 0 and 1 answers 0.
    EXPECT_EQ(look->GetAxisValue(2), 0.f);
    // Puts the static axes back to rest so that the values do not leak into other tests.
    TouchInput::SetAxis("DroneLookHorizontal", 0.f);
    TouchInput::SetAxis("DroneLookVertical", 0.f);
}

TEST(PhotoModeInputsTest, ActionsAreTheGamesInputTableEntries) {
    // Each action pairs a number with a name. The number is cast to the game's input enum and has
    // to give the same name, so a change to the enum's order or names that is not matched in the
    // actions shows up here.
    for (const auto& action : {PhotoModeInputs::SubmitAction, PhotoModeInputs::NavigationHorizontalAction,
                               PhotoModeInputs::NavigationVerticalAction, PhotoModeInputs::LookHorizontalAction,
                               PhotoModeInputs::LookVerticalAction, PhotoModeInputs::PauseAction,
                               PhotoModeInputs::ResetAction, PhotoModeInputs::ToggleInterfaceAction,
                               PhotoModeInputs::ToggleGridAction, PhotoModeInputs::SwapStickerAction,
                               PhotoModeInputs::DeleteStickerAction, PhotoModeInputs::FlipStickerAction,
                               PhotoModeInputs::Modifier1Action, PhotoModeInputs::Modifier2Action})
        EXPECT_EQ(Project::Constants::InputName(static_cast<Project::Constants::Input>(action.value)), action.name);
}

} // namespace
