#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace NorvixGames::PhotoMode {

class PhotoMode;
class PhotoModeInputs;
class PhotoModeStickerController;

// Optional pause toggle on the photo mode's object: the pause input freezes the game and enters
// the photo mode, or leaves sticker mode when that is on. Independent of the game's own pause.
class PhotoModePauser : public Engine::Behaviour {
public:
    bool pauseActionActivation = false;

    bool GamePaused() const { return gamePaused; }

    void Awake() override;
    void OnDestroy() override;
    void PauseAction();
    void PauseGame(bool pause);

private:
    Engine::Ref<PhotoModeInputs> photoModeInputs;
    Engine::Ref<PhotoMode> photoModeBehaviors;
    Engine::Ref<PhotoModeStickerController> stickerController;
    bool gamePaused = false;
    // The time scale found when pausing, given back when continuing.
    float pausedTimeScale = 1.f;
};

} // namespace NorvixGames::PhotoMode
