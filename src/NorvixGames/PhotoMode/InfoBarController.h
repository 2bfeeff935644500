#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class CanvasGroup;
class SceneObject;
} // namespace Engine

namespace NorvixGames::PhotoMode {

class CustomInputProvider;

// Shows the help bar that fits the input device and the mode (sticker or not), and locks the
// menus and the camera's look while stickers are edited.
class InfoBarController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> photoModeMenus;
    Engine::Ref<Engine::SceneObject> defaultInfoBarKeyboard;
    Engine::Ref<Engine::SceneObject> stickerInfoBarKeyboard;
    Engine::Ref<Engine::SceneObject> defaultInfoBarGamepad;
    Engine::Ref<Engine::SceneObject> stickerInfoBarGamepad;
    Engine::Ref<CustomInputProvider> photoModeCameraInputProvider;

    bool StickerModeActive() const { return stickerModeActive; }
    bool KeyboardModeActive() const { return keyboardModeActive; }

    void Awake() override;
    void StickerModeActivation(bool active);
    void SetKeyboardModeActive(bool active);

private:
    Engine::Ref<Engine::CanvasGroup> photoModeMenusCanvas;
    bool stickerModeActive = false;
    bool keyboardModeActive = true;
};

} // namespace NorvixGames::PhotoMode
