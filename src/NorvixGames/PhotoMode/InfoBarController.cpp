/*
 * Holds two flags, sticker mode and keyboard mode, and reapplies the whole display when either is
 * set. Both public setters end in the same routine, so no bar depends on what was shown before.
 */
#include "NorvixGames/PhotoMode/InfoBarController.h"

#include "NorvixGames/PhotoMode/CustomInputProvider.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace NorvixGames::PhotoMode {

namespace {
// An unassigned or destroyed bar is skipped.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool visible) {
    if (auto* o = object.Get()) o->SetActive(visible);
}
} // namespace

void InfoBarController::Awake() {
    if (photoModeMenus) photoModeMenusCanvas = photoModeMenus->GetComponent<Engine::CanvasGroup>();
}

void InfoBarController::StickerModeActivation(bool active) {
    stickerModeActive = active;
    if (photoModeMenusCanvas) photoModeMenusCanvas->SetInteractable(!active);
    if (photoModeCameraInputProvider) photoModeCameraInputProvider->active = !active;
    Show(keyboardModeActive ? defaultInfoBarKeyboard : defaultInfoBarGamepad, !active);
    Show(keyboardModeActive ? stickerInfoBarKeyboard : stickerInfoBarGamepad, active);
    // The other device's bars are always hidden: keyboard with stickers on leaves only
    // stickerInfoBarKeyboard visible.
    Show(keyboardModeActive ? defaultInfoBarGamepad : defaultInfoBarKeyboard, false);
    Show(keyboardModeActive ? stickerInfoBarGamepad : stickerInfoBarKeyboard, false);
}

void InfoBarController::SetKeyboardModeActive(bool active) {
    keyboardModeActive = active;
    // Passing the stored mode back redraws the bars for the new device without changing the mode.
    StickerModeActivation(stickerModeActive);
}

} // namespace NorvixGames::PhotoMode
