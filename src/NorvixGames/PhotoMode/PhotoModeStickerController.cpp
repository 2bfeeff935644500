/*
 * Edits one preview and copies it into a ring of existing images, so no objects are created or
 * destroyed. Awake gathers the slots and records the sizes and scale that a reset restores. The
 * cursor is moved and turned, cursor and preview are sized together, and the preview alone is
 * mirrored; StampSticker then copies the preview's state. A slot's colour tells whether it is in
 * use: white when stamped, Transparent when cleared.
 */
#include "NorvixGames/PhotoMode/PhotoModeStickerController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::PhotoMode {

namespace {
// Marks a cleared slot: DeleteSticker compares against this exact colour.
const Engine::Color Transparent(0.f, 0.f, 0.f, 0.f);
}

void PhotoModeStickerController::Awake() {
    if (stickerActivateButton)
        stickerActivateButton->OnClick.AddListener(this, &PhotoModeStickerController::ActivateStickerMode);
    // The cast gives null when the cursor's transform is not a RectTransform; moving and rotating
    // then do nothing.
    if (stickerCursor) stickerCursorRect = dynamic_cast<Engine::RectTransform*>(stickerCursor->GetTransform());
    // The order in which the children are returned becomes the order in which slots are filled.
    stickerPool.clear();
    // The overlay holds the stamps; it is no stamp itself.
    if (stickerOverlay)
        for (auto* rect : stickerOverlay->GetSceneObject()->GetComponentsInChildren<Engine::RectTransform>())
            if (rect != stickerOverlay.Get() && rect->GetComponent<Engine::Image>()) stickerPool.emplace_back(rect);
    if (stickerPreview) {
        originalStickerScale = stickerPreview->LocalScale();
        originalPreviewSize = stickerPreview->SizeDelta();
    }
    if (stickerCursorRect) originalCursorSize = stickerCursorRect->SizeDelta();
}

void PhotoModeStickerController::OnDestroy() {
    if (auto* button = stickerActivateButton.Get())
        button->OnClick.RemoveListener(this, &PhotoModeStickerController::ActivateStickerMode);
}

// Null for a slot out of range, gone, or without an image, so callers need a single check.
Engine::Image* PhotoModeStickerController::PoolImage(size_t slot) const {
    if (slot >= stickerPool.size()) return nullptr;
    auto* rect = stickerPool[slot].Get();
    return rect ? rect->GetComponent<Engine::Image>() : nullptr;
}

// Wraps any index into the list, which lets the gallery ask for the neighbours of the first and
// last sprite. With 5 sprites, -1 gives floor(-0.2) = -1 and so -1 + 5 = 4, while 5 gives 5 - 5 =
// 0.
Engine::Sprite* PhotoModeStickerController::SpriteAt(int index) const {
    const int n = static_cast<int>(stickerSprites.size());
    if (n == 0) return nullptr;
    const int k = index - static_cast<int>(std::floor(static_cast<float>(index) / n)) * n;
    return stickerSprites[static_cast<size_t>(k)].Get();
}

// Stamps, cursor and preview keep their state across the switch; only the flag, the gallery
// pictures and the canvas alpha are set.
void PhotoModeStickerController::ToggleStickerMode(bool status) {
    stickerModeOn = status;
    UpdateStickerGallery();
    if (stickerCanvas) stickerCanvas->SetAlpha(status ? 1.f : 0.f);
}

void PhotoModeStickerController::UpdateStickerGallery() {
    if (stickerSprites.empty()) return;
    const int i = stickerSpriteCount;
    if (stickerPreview)
        if (auto* image = stickerPreview->GetComponent<Engine::Image>()) image->SetSprite(SpriteAt(i));
    if (currentSticker) currentSticker->SetSprite(SpriteAt(i));
    if (prevSticker) prevSticker->SetSprite(SpriteAt(i - 1));
    if (nextSticker) nextSticker->SetSprite(SpriteAt(i + 1));
}

void PhotoModeStickerController::StampSticker() {
    if (!stickerModeOn || stickerPool.empty() || !stickerPreview) return;
    auto* slot = stickerPool[static_cast<size_t>(stickerAmountCount)].Get();
    if (slot) {
        // Position and rotation are not the local ones, since the slot sits under the overlay and
        // may have a different parent from the preview.
        slot->SetPositionAndRotation(stickerPreview->Position(), stickerPreview->Rotation());
        slot->SetSizeDelta(stickerPreview->SizeDelta());
        slot->SetLocalScale(stickerPreview->LocalScale());
        if (auto* image = slot->GetComponent<Engine::Image>()) {
            auto* preview = stickerPreview->GetComponent<Engine::Image>();
            image->SetSprite(preview ? preview->GetSprite() : nullptr);
            image->SetColor(Engine::Color::White());
        }
    }
    // Advances even when the slot's object is gone, so one lost slot cannot block the ring. With 3
    // slots the stamps go to 0, 1, 2 and then 0 again.
    stickerAmountCount = (stickerAmountCount + 1) % static_cast<int>(stickerPool.size());
}

void PhotoModeStickerController::MoveStickers(Engine::Vector2 axis) {
    if (!stickerModeOn || !stickerCursorRect) return;
    // Unscaled time keeps the cursor moving while PhotoModePauser holds the time scale at 0.
    const float step = Engine::Time::UnscaledDeltaTime() * stickerCursorSpeed;
    stickerCursorRect->SetPosition(stickerCursorRect->Position() + Engine::Vector3(axis.x, axis.y, 0.f) * step);
}

void PhotoModeStickerController::RotateStickers(float dir) {
    if (!stickerModeOn || !stickerCursorRect) return;
    auto euler = stickerCursorRect->LocalEulerAngles();
    euler.z -= Engine::Time::UnscaledDeltaTime() * dir * stickerRotateSpeed;
    stickerCursorRect->SetLocalEulerAngles(euler);
}

void PhotoModeStickerController::ScaleStickers(float dir) {
    // A NaN would pass both width checks below and end up in the stored sizes.
    if (!stickerModeOn || !stickerPreview || !std::isfinite(dir)) return;
    const float width = stickerPreview->SizeDelta().x;
    // Each bound refuses only the direction that leads further out, so the way back stays open.
    if (dir > 0.f && width >= MaxPreviewWidth) return;
    if (dir < 0.f && width <= MinPreviewWidth) return;
    // Added equally to width and height: with dir 1, speed 100 and a 0.02 s frame, 100 x 50
    // becomes 102 x 52.
    const float grow = Engine::Time::UnscaledDeltaTime() * dir * stickerScaleSpeed;
    const Engine::Vector2 delta(grow, grow);
    if (stickerCursorRect) stickerCursorRect->SetSizeDelta(stickerCursorRect->SizeDelta() + delta);
    stickerPreview->SetSizeDelta(stickerPreview->SizeDelta() + delta);
}

void PhotoModeStickerController::ChangeStickerSprite(int input) {
    if (!stickerModeOn || stickerSprites.empty()) return;
    const int last = static_cast<int>(stickerSprites.size()) - 1;
    // Steps by one with wrap-around: among 3 sprites, -1 leads from 0 to 2 and 1 from 2 to 0.
    // Other inputs only refresh the gallery.
    if (input == -1) stickerSpriteCount = stickerSpriteCount <= 0 ? last : stickerSpriteCount - 1;
    else if (input == 1) stickerSpriteCount = stickerSpriteCount >= last ? 0 : stickerSpriteCount + 1;
    UpdateStickerGallery();
}

void PhotoModeStickerController::DeleteSticker() {
    if (!stickerModeOn || stickerPool.empty()) return;
    // The newest stamp lies just before the next free slot; with 4 slots and a count of 0 that is
    // slot 3.
    int slot = stickerAmountCount - 1;
    if (slot < 0) slot = static_cast<int>(stickerPool.size()) - 1;
    auto* image = PoolImage(static_cast<size_t>(slot));
    // An already cleared slot ends the call with the count unmoved, so repeated deletes stop
    // there.
    if (!image || image->GetColor() == Transparent) return;
    stickerAmountCount = slot;
    image->SetColor(Transparent);
}

void PhotoModeStickerController::FlipSticker(bool reset) {
    if (!stickerModeOn || !stickerPreview) return;
    if (reset) {
        stickerPreview->SetLocalScale(originalStickerScale);
        return;
    }
    // Negating the current x makes a second flip undo the first; y and z come from the scale
    // recorded in Awake.
    const auto scale = stickerPreview->LocalScale();
    stickerPreview->SetLocalScale({-scale.x, originalStickerScale.y, originalStickerScale.z});
}

void PhotoModeStickerController::ResetStickers() {
    if (!stickerModeOn) return;
    FlipSticker(true);
    for (size_t i = 0; i < stickerPool.size(); ++i)
        if (auto* image = PoolImage(i)) image->SetColor(Transparent);
    stickerSpriteCount = 0;
    if (stickerCursorRect) {
        stickerCursorRect->SetAnchoredPosition({0.f, 0.f});
        stickerCursorRect->SetLocalRotation(Engine::Quaternion::Identity());
        stickerCursorRect->SetSizeDelta(originalCursorSize);
    }
    if (stickerPreview) stickerPreview->SetSizeDelta(originalPreviewSize);
}

} // namespace NorvixGames::PhotoMode
