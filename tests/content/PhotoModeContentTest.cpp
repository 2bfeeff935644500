/*
 * Drives the photo mode of the map scene the way a player does, with button presses, held axes and
 * pointer events, and reads the result from the live overlay and camera. Before a test body runs,
 * the map is loaded and photo mode is switched on, so the tests start inside it. The helpers feed
 * an input and then advance frames, because the effects are read from what those frames produce.
 * The tests cover stickers by key and by mouse, aiming, the player's blocked input, the pause key,
 * the help texts and the shared picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "NorvixGames/PhotoMode/PhotoModeInputs.h"
#include "NorvixGames/PhotoMode/PhotoModeStickerController.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Input/InputActions.h"
#include "content/Scenes/MapScene.h"
#include "content/Scenes/PhotoModeControls.h"
#include "engine/cameras/CameraOffset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

using Engine::SceneObject;
using Engine::TouchInput;
using Engine::Vector2;
namespace PM = NorvixGames::PhotoMode;

class PhotoModeContentTest : public TestSupport::RuntimeTest {
protected:
    PM::PhotoMode* photo = nullptr;
    PM::PhotoModeStickerController* stickers = nullptr;
    SceneObject* overlay = nullptr;

    // The order matters: the map has to be loaded before its GameManager can switch photo mode on,
    // and the overlay is looked up two frames after that. A failed ASSERT here makes GoogleTest
    // skip the test body, so the bodies use the three pointers without checking them.
    void SetUp() override {
        Engine::SceneManager::LoadScene(Content::MapScene::Name);
        Frames(2);
        Project::GameManager::Instance()->SetPhotoMode(true, nullptr);
        Frames(2);
        photo = PM::PhotoMode::Instance();
        ASSERT_NE(photo, nullptr);
        overlay = SceneObject::Find(PM::PhotoMode::UIName);
        ASSERT_NE(overlay, nullptr);
        stickers = overlay->GetComponentInChildren<PM::PhotoModeStickerController>(true);
        ASSERT_NE(stickers, nullptr);
    }

    // Paths are relative to the overlay's root, such as "Menus/Share/Share". An unknown path gives
    // null.
    SceneObject* Part(const std::string& path) const {
        auto* t = overlay->GetTransform()->Find(path);
        return t ? t->GetSceneObject() : nullptr;
    }
    static Vector2 CentreOf(SceneObject* object) {
        auto p = object->GetTransform()->Position();
        return {p.x, p.y};
    }
    // Down and up happen at one point with no frame in between, which makes it a click and not a
    // drag.
    void Click(Vector2 at) {
        auto* events = Engine::EventSystem::Current();
        events->PointerDown(0, at);
        events->PointerUp(0, at);
        Step();
    }
    // Clicks by screen position and not by calling the button, so whatever lies on top at that
    // point receives the click. An ASSERT in a helper leaves just the helper; the calling test
    // goes on.
    void Click(const std::string& path) {
        auto* object = Part(path);
        ASSERT_NE(object, nullptr) << path;
        Click(CentreOf(object));
    }
    // The button is down for two frames and up for two more, so a second Press of the same action
    // starts from a released button.
    void Press(std::string_view action) {
        TouchInput::PressButton(action);
        Frames(2);
        TouchInput::ReleaseButton(action);
        Frames(2);
    }
    // Holds an axis at `value` for `seconds` of frames.
    void Hold(std::string_view axis, float value, float seconds) {
        TouchInput::SetAxis(axis, value);
        runtime->RunFor(seconds);
        // The axis returns to zero and one more frame runs, so the movement has ended before the
        // caller reads the cursor or camera.
        TouchInput::SetAxis(axis, 0.f);
        Step();
    }
    Engine::RectTransform* Cursor() const { return static_cast<Engine::RectTransform*>(stickers->stickerCursor->GetTransform()); }
    // Counts the visible stickers in the pool: a slot that is empty or whose image is fully
    // transparent does not count.
    int Stamps() const {
        int n = 0;
        for (auto& slot : stickers->StickerPool())
            if (slot && slot->GetComponent<Engine::Image>()->GetColor().a > 0.f) ++n;
        return n;
    }
    // The path must name an existing part, while a part without a text gives an empty string.
    std::string Text(const std::string& path) const {
        auto* text = Part(path)->GetComponentInChildren<Engine::Text>(true);
        return text ? text->GetText() : std::string();
    }
};

TEST_F(PhotoModeContentTest, TheKeysStampMoveTurnSizeFlipAndDeleteStickers) {
    Click("Menus/Stickers/Stickers");
    ASSERT_TRUE(stickers->IsActive());
    // The starting values are taken before the first input, as the later checks compare against
    // them and not against fixed layout numbers.
    const auto start = Cursor()->Position();
    const float angle = Cursor()->LocalEulerAngles().z;
    const float width = Cursor()->SizeDelta().x;

    Press(PM::PhotoModeInputs::SubmitAction.name);
    EXPECT_EQ(Stamps(), 1);
    Hold(PM::PhotoModeInputs::NavigationHorizontalAction.name, 1.f, 0.3f);
    EXPECT_GT(Cursor()->Position().x, start.x + 30.f);
    Hold(PM::PhotoModeInputs::LookHorizontalAction.name, 1.f, 0.3f);
    EXPECT_NE(Cursor()->LocalEulerAngles().z, angle);
    Hold(PM::PhotoModeInputs::LookVerticalAction.name, 1.f, 0.3f);
    EXPECT_GT(Cursor()->SizeDelta().x, width + 10.f);
    Press(PM::PhotoModeInputs::FlipStickerAction.name);
    EXPECT_LT(stickers->stickerPreview->LocalScale().x, 0.f);
    // One swap brings the value to 1; the mouse test expects the same after one click on Next.
    Press(PM::PhotoModeInputs::SwapStickerAction.name);
    EXPECT_EQ(stickers->StickerSpriteCount(), 1);
    // The count runs 1, 2, 1: a second stamp after the edits, then one deletion.
    Press(PM::PhotoModeInputs::SubmitAction.name);
    EXPECT_EQ(Stamps(), 2);
    Press(PM::PhotoModeInputs::DeleteStickerAction.name);
    EXPECT_EQ(Stamps(), 1);
    // The pause input leaves sticker mode first, and the menus take clicks again.
    Press(PM::PhotoModeInputs::PauseAction.name);
    EXPECT_FALSE(stickers->IsActive());
    EXPECT_TRUE(photo->PhotoModeOn());
}

TEST_F(PhotoModeContentTest, TheMouseStampsCarriesAndEditsStickersThroughThePictureAndTheToolBar) {
    // Outside sticker mode the tool bar takes no click.
    Click("Sticker Tool/Toolbar/Stamp");
    EXPECT_EQ(Stamps(), 0);
    Click("Menus/Stickers/Stickers");
    ASSERT_TRUE(stickers->IsActive());

    const Vector2 spot{900.f, 420.f};
    Click(spot);
    EXPECT_EQ(Stamps(), 1);
    EXPECT_NEAR(Cursor()->Position().x, spot.x, 0.5f);
    EXPECT_NEAR(Cursor()->Position().y, spot.y, 0.5f);
    auto* events = Engine::EventSystem::Current();
    // The drag is split into two moves with a frame after each, so it is seen as movement. It ends
    // 120 to the left of the spot, at x = 780, and the stamp count must stay at 1.
    events->PointerDown(0, spot);
    Step();
    events->PointerMove(0, spot + Vector2(-60.f, -40.f));
    Step();
    events->PointerMove(0, spot + Vector2(-120.f, -80.f));
    Step();
    events->PointerUp(0, spot + Vector2(-120.f, -80.f));
    Step();
    EXPECT_EQ(Stamps(), 1) << "a drag carries the sticker without stamping it";
    EXPECT_NEAR(Cursor()->Position().x, spot.x - 120.f, 0.5f);

    const float width = Cursor()->SizeDelta().x;
    events->Scroll(spot, {0.f, 1.f});
    // The new width is read after 0.3 seconds of frames, not straight after the scroll.
    runtime->RunFor(0.3f);
    EXPECT_GT(Cursor()->SizeDelta().x, width);

    // The tool bar lies over the picture that takes stamps. A click that went through to the
    // picture would add a sticker of its own, giving 3 here instead of 2.
    Click("Sticker Tool/Toolbar/Stamp");
    EXPECT_EQ(Stamps(), 2);
    Click("Sticker Tool/Toolbar/Flip");
    EXPECT_LT(stickers->stickerPreview->LocalScale().x, 0.f);
    Click("Sticker Tool/Toolbar/Next");
    EXPECT_EQ(stickers->StickerSpriteCount(), 1);
    Click("Sticker Tool/Toolbar/Delete");
    EXPECT_EQ(Stamps(), 1);
    Click("Sticker Tool/Toolbar/Done");
    EXPECT_FALSE(stickers->IsActive());
}

TEST_F(PhotoModeContentTest, TheLookKeysAndADragAimThePhotoCameraExceptInStickerMode) {
    auto* camera = photo->PhotoModeCamera()->GetTransform();
    // Reads the camera again on every call, so the same lambda serves before and after an input.
    auto yaw = [&] { return camera->Rotation().EulerAngles().y; };
    float before = yaw();
    Hold(PM::PhotoModeInputs::LookHorizontalAction.name, 1.f, 0.5f);
    // The absolute difference leaves the turning direction open; the test asks just for more than
    // 10 degrees.
    EXPECT_GT(std::abs(yaw() - before), 10.f);

    // Taken anew so that the drag has to turn the camera by itself, without help from the key turn
    // above.
    before = yaw();
    auto* events = Engine::EventSystem::Current();
    const Vector2 spot{900.f, 400.f};
    events->PointerDown(0, spot);
    Step();
    // Four moves of 25 make a drag of 100, with a frame after each.
    for (int i = 1; i <= 4; ++i) {
        events->PointerMove(0, spot + Vector2(25.f * i, 0.f));
        Step();
    }
    events->PointerUp(0, spot + Vector2(100.f, 0.f));
    Step();
    EXPECT_GT(std::abs(yaw() - before), 10.f);

    Click("Menus/Stickers/Stickers");
    // Read after the click on the sticker button, so a turn caused by entering the mode would not
    // count against the look keys.
    before = yaw();
    Hold(PM::PhotoModeInputs::LookHorizontalAction.name, 1.f, 0.5f);
    EXPECT_NEAR(yaw(), before, 0.01f) << "the look keys turn the sticker instead";
}

TEST_F(PhotoModeContentTest, ThePlayerWaitsWhileThePhotoIsFramedAndMovesAgainAfter) {
    // The value is set while photo mode is on. It reads as 0 until the mode ends and as 1
    // afterwards, so the block hides the held axis and does not erase it.
    TouchInput::SetAxis("Vertical", 1.f);
    Step();
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.f) << "the sticker's arrow keys must not walk the player";
    // The sticker axis has its own name: pushing the player's axis must not move it, and the next
    // lines show that it still works itself.
    EXPECT_EQ(TouchInput::GetAxis(PM::PhotoModeInputs::NavigationVerticalAction.name), 0.f);
    TouchInput::SetAxis(PM::PhotoModeInputs::NavigationVerticalAction.name, 1.f);
    EXPECT_EQ(TouchInput::GetAxis(PM::PhotoModeInputs::NavigationVerticalAction.name), 1.f);
    Project::GameManager::Instance()->SetPhotoMode(false, nullptr);
    Frames(2);
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 1.f);
    // Both axes go back to rest so that no held value stays behind in TouchInput, which is reached
    // through static calls.
    TouchInput::SetAxis("Vertical", 0.f);
    TouchInput::SetAxis(PM::PhotoModeInputs::NavigationVerticalAction.name, 0.f);
}

TEST_F(PhotoModeContentTest, ThePhotoKeyLeavesThePhotoModeButOpensItOnlyWhereNoMenuCoversTheGame) {
    // Setup left photo mode on, so the first press closes it. The state then runs off, still off
    // under the dialog, and on once the dialog is gone.
    Press(PM::PhotoModeInputs::PauseAction.name);
    ASSERT_FALSE(photo->PhotoModeOn());
    auto* dialog = Engine::UI::CreateCanvas("Dialog");
    dialog->SetBlocksInputBelow(true);
    Step();
    Press(PM::PhotoModeInputs::PauseAction.name);
    EXPECT_FALSE(photo->PhotoModeOn()) << "under a dialog";
    Engine::Object::Destroy(dialog->GetSceneObject());
    // The destroyed dialog gets two frames to go away before the key is tried again.
    Frames(2);
    Press(PM::PhotoModeInputs::PauseAction.name);
    EXPECT_TRUE(photo->PhotoModeOn());
}

TEST_F(PhotoModeContentTest, ThePhotoShowsTheSkyTheGameShows) {
    Step();
    auto* output = SceneObject::Find("Photo Output Camera")->GetComponent<Engine::Camera>();
    ASSERT_TRUE(output->Enabled());
    EXPECT_EQ(output->BackgroundColor(), Engine::Camera::Main()->BackgroundColor());
}

TEST_F(PhotoModeContentTest, TheCraneMovesTheCameraAMetreASecond) {
    Hold(PM::PhotoModeInputs::Modifier2Action.name, 1.f, 1.f);
    // Full deflection for one second should give an offset of 1; the tolerance of 0.1 leaves room
    // for the length of the frames.
    EXPECT_NEAR(photo->PhotoModeCameraOffset()->Offset().y, 1.f, 0.1f);
}

TEST_F(PhotoModeContentTest, TheHelpNamesTheKeysOfTheBindingTable) {
    // The expected key names come from the binding table and not from literals, so rebinding a key
    // without changing the help text fails here.
    const auto bindings = Content::InputActions::LoadBindings();
    const std::string photoHelp = Text("Help/Info Keyboard"), stickerHelp = Text("Help/Sticker Info Keyboard");
    for (auto action : {PM::PhotoModeInputs::ToggleInterfaceAction.name, PM::PhotoModeInputs::ToggleGridAction.name,
                        PM::PhotoModeInputs::Modifier2Action.name, PM::PhotoModeInputs::ResetAction.name,
                        PM::PhotoModeInputs::LookHorizontalAction.name, PM::PhotoModeInputs::PauseAction.name}) {
        // Guards the index below: an action without keys has no first entry.
        ASSERT_FALSE(bindings.KeysOf(action).empty()) << action;
        // Looks for the action's first key as an exact piece of the help text, so spelling and
        // case must match; further keys are not checked.
        EXPECT_NE(photoHelp.find(bindings.KeysOf(action)[0]), std::string::npos) << action;
    }
    for (auto action : {PM::PhotoModeInputs::SubmitAction.name, PM::PhotoModeInputs::NavigationHorizontalAction.name,
                        PM::PhotoModeInputs::LookVerticalAction.name, PM::PhotoModeInputs::SwapStickerAction.name,
                        PM::PhotoModeInputs::FlipStickerAction.name, PM::PhotoModeInputs::DeleteStickerAction.name}) {
        ASSERT_FALSE(bindings.KeysOf(action).empty()) << action;
        EXPECT_NE(stickerHelp.find(bindings.KeysOf(action)[0]), std::string::npos) << action;
    }
}

TEST_F(PhotoModeContentTest, ASharedPictureHoldsNoneOfTheOverlayAndTheOverlayComesBack) {
    // The grid is turned on first, so the test can tell whether the capture gives back the state
    // it found.
    Press(PM::PhotoModeInputs::ToggleGridAction.name);
    ASSERT_TRUE(photo->photoModeGrid->ActiveSelf());
    Click("Menus/Share/Share");
    // The capture is taken 0.2 s after the click.
    runtime->RunFor(0.25f);
    // 0.25 seconds after the click the parts are still hidden, shortly after the capture. The next
    // check comes at 0.65 seconds, when they must be back.
    for (const char* part : {"Menus", "Help", "Guides", "Sticker Tool"})
        EXPECT_FALSE(Part(part)->ActiveInHierarchy()) << part;
    runtime->RunFor(0.4f);
    for (const char* part : {"Menus", "Help", "Guides", "Sticker Tool"})
        EXPECT_TRUE(Part(part)->ActiveInHierarchy()) << part;
    // ActiveSelf reads the object's own switch, not that of its parents. The grid was on and must
    // be on again, while the sticker help was off and must not be turned on by the restore.
    EXPECT_TRUE(photo->photoModeGrid->ActiveSelf());
    EXPECT_FALSE(Part("Help/Sticker Info Keyboard")->ActiveSelf()) << "the bar of the other mode stays hidden";
}

} // namespace
