/*
 * Handles the photo mode's input while it runs: PhotoStickerKeys applies the input axes to the
 * sticker each frame, PhotoPointerPad turns pointer events into aiming or sticker work, and
 * PhotoSkyMatch copies the background between cameras. Wheel turns pass from the pad to the keys
 * through SizeFor and are spent in Update.
 */
#include "content/Scenes/PhotoModeControls.h"

#include <algorithm>
#include <cmath>

#include "NorvixGames/PhotoMode/InfoBarController.h"
#include "NorvixGames/PhotoMode/PhotoModeInputs.h"
#include "NorvixGames/PhotoMode/PhotoModeStickerController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

namespace Content {

namespace {
// A sticker is sized by whole steps: the size limits hold only for a full step either way.
float Step(float value) { return value > 0.f ? 1.f : value < 0.f ? -1.f : 0.f; }
} // namespace

void PhotoStickerKeys::CloseStickers() {
    if (auto* tool = stickers.Get()) tool->ToggleStickerMode(false);
    if (auto* bars = infoBars.Get()) bars->StickerModeActivation(false);
}

// A new notch replaces the time left instead of adding to it, so fast scrolling cannot pile up a
// long resize.
void PhotoStickerKeys::SizeFor(float direction, float seconds) {
    sizeDirection = Step(direction);
    sizeSeconds = seconds;
}

void PhotoStickerKeys::Update() {
    auto* tool = stickers.Get();
    const bool on = tool && tool->IsActive();
    // Done before the early return below, so that the panel also stops taking clicks once the mode
    // is off.
    if (auto* panel = tool ? tool->stickerCanvas.Get() : nullptr) {
        panel->SetInteractable(on);
        panel->SetBlocksRaycasts(on);
    }
    if (!on || !inputs) {
        // Drops what is left of a wheel notch, so it does not resize a sticker when the mode is
        // next entered.
        sizeSeconds = 0.f;
        return;
    }
    const Engine::Vector2 move = inputs->moveAxis, look = inputs->lookAxis;
    if (move.x != 0.f || move.y != 0.f) tool->MoveStickers(move);
    if (look.x != 0.f) tool->RotateStickers(look.x);
    float size = Step(look.y);
    if (sizeSeconds > 0.f) {
        // The look axis wins over the wheel, but the wheel's time runs on meanwhile. Unscaled time
        // lets it run out even with game time stopped.
        if (size == 0.f) size = sizeDirection;
        sizeSeconds -= Engine::Time::UnscaledDeltaTime();
    }
    if (size != 0.f) tool->ScaleStickers(size);
}

void PhotoSkyMatch::LateUpdate() {
    auto* own = GetComponent<Engine::Camera>();
    auto* game = Engine::Camera::Main();
    if (own && game && game != own) {
        own->SetClearFlags(game->ClearFlags());
        own->SetBackgroundColor(game->BackgroundColor());
    }
}

bool PhotoPointerPad::StickerMode() const { return stickers && stickers->IsActive(); }

void PhotoPointerPad::MoveCursorTo(Engine::Vector2 screen) {
    if (!stickers || !stickers->stickerCursor) return;
    auto* cursor = stickers->stickerCursor->GetTransform();
    cursor->SetPosition({screen.x, screen.y, cursor->Position().z});
}

void PhotoPointerPad::OnPointerDown(const Engine::PointerEventData& eventData) {
    dragged = false;
    if (StickerMode()) MoveCursorTo(eventData.Position);
}

void PhotoPointerPad::OnPointerClick(const Engine::PointerEventData& eventData) {
    // The click that ends a drag must not stamp, so a press clears the flag and dragging sets it.
    if (StickerMode() && !dragged && eventData.Button == 0) stickers->StampSticker();
}

void PhotoPointerPad::OnBeginDrag(const Engine::PointerEventData&) { dragged = true; }

void PhotoPointerPad::OnDrag(const Engine::PointerEventData& eventData) {
    dragged = true;
    if (StickerMode()) {
        MoveCursorTo(eventData.Position);
        return;
    }
    auto* camera = photoCamera.Get();
    if (!camera) return;
    const Engine::Vector3 euler = camera->Rotation().EulerAngles();
    // Euler angles come as 0 to 360, so 350 is read as -10 before the limit; unconverted, it would
    // be clamped to 70. A drag of 50 pixels in y then takes 10 degrees off, giving -20.
    const float tilt = std::clamp((euler.x > 180.f ? euler.x - 360.f : euler.x) - eventData.Delta.y * DegreesPerPixel,
                                  -MaxTilt, MaxTilt);
    camera->SetRotation(Engine::Quaternion::Euler(tilt, euler.y + eventData.Delta.x * DegreesPerPixel, 0.f));
}

void PhotoPointerPad::OnEndDrag(const Engine::PointerEventData&) {}

void PhotoPointerPad::OnScroll(const Engine::PointerEventData& eventData) {
    if (StickerMode() && stickerKeys && eventData.ScrollDelta.y != 0.f)
        stickerKeys->SizeFor(eventData.ScrollDelta.y, SizeSecondsPerNotch * std::min(std::abs(eventData.ScrollDelta.y), 4.f));
}

} // namespace Content
