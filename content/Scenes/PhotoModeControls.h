#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace NorvixGames::PhotoMode {
class InfoBarController;
class PhotoModeInputs;
class PhotoModeStickerController;
} // namespace NorvixGames::PhotoMode

namespace Content {

// The keys of the sticker tool: in sticker mode the move axes carry the sticker, the look axes
// turn it (horizontal) and size it (vertical); the sticker panel takes clicks only in sticker mode.
class PhotoStickerKeys : public Engine::Behaviour {
public:
    Engine::Ref<NorvixGames::PhotoMode::PhotoModeInputs> inputs;
    Engine::Ref<NorvixGames::PhotoMode::PhotoModeStickerController> stickers;
    Engine::Ref<NorvixGames::PhotoMode::InfoBarController> infoBars;

    // Leaves sticker mode and brings the photo menus and their help back.
    void CloseStickers();
    // Keeps sizing the sticker for a moment, so that one wheel notch is a visible step.
    void SizeFor(float direction, float seconds);

    void Update() override;

private:
    float sizeDirection = 0.f;
    float sizeSeconds = 0.f;
};

// Gives the photo's output camera the game camera's background, which the sky tints through
// the day, so that the photo shows the sky the game shows.
class PhotoSkyMatch : public Engine::Behaviour {
public:
    void LateUpdate() override;
};

// The picture under the photo menus. Outside sticker mode dragging it aims the photo camera; in
// sticker mode a press brings the sticker under the pointer, dragging carries it, a click stamps
// it and the wheel sizes it.
class PhotoPointerPad : public Engine::Behaviour,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler,
                        public Engine::IScrollHandler {
public:
    static constexpr float DegreesPerPixel = 0.2f;
    static constexpr float MaxTilt = 70.f;
    static constexpr float SizeSecondsPerNotch = 0.15f;

    Engine::Ref<Engine::Transform> photoCamera;
    Engine::Ref<NorvixGames::PhotoMode::PhotoModeStickerController> stickers;
    Engine::Ref<PhotoStickerKeys> stickerKeys;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;
    void OnScroll(const Engine::PointerEventData& eventData) override;

private:
    bool StickerMode() const;
    void MoveCursorTo(Engine::Vector2 screen);

    bool dragged = false;
};

} // namespace Content
