/*
 * Switches game time and photo mode together, either from the pause input or by a direct PauseGame
 * call. Sticker mode comes first: while it is on, a call only leaves it.
 */
#include "NorvixGames/PhotoMode/PhotoModePauser.h"

#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "NorvixGames/PhotoMode/PhotoModeInputs.h"
#include "NorvixGames/PhotoMode/PhotoModeStickerController.h"
#include "engine/core/Time.h"

namespace NorvixGames::PhotoMode {

void PhotoModePauser::Awake() {
    photoModeInputs = GetComponent<PhotoModeInputs>();
    photoModeBehaviors = GetComponent<PhotoMode>();
    stickerController = GetComponentInChildren<PhotoModeStickerController>(true);
    if (pauseActionActivation && photoModeInputs)
        photoModeInputs->PauseEvent.AddListener(this, &PhotoModePauser::PauseAction);
}

void PhotoModePauser::OnDestroy() {
    if (auto* inputs = photoModeInputs.Get()) inputs->PauseEvent.RemoveListener(this, &PhotoModePauser::PauseAction);
}

void PhotoModePauser::PauseAction() { PauseGame(!gamePaused); }

void PhotoModePauser::PauseGame(bool pause) {
    // Returns with gamePaused unchanged, so a second press is needed to leave the photo mode
    // itself.
    if (auto* stickers = stickerController.Get(); stickers && stickers->IsActive()) {
        stickers->ToggleStickerMode(false);
        return;
    }
    // Saved only on entering the pause; a repeated PauseGame(true) would otherwise store 0 and
    // time would stay frozen after continuing.
    if (pause && !gamePaused) pausedTimeScale = Engine::Time::TimeScale();
    if (pause) Engine::Time::SetTimeScale(0.f);
    else if (gamePaused) Engine::Time::SetTimeScale(pausedTimeScale);
    gamePaused = pause;
    if (auto* photoMode = photoModeBehaviors.Get()) photoMode->Activate(pause);
}

} // namespace NorvixGames::PhotoMode
