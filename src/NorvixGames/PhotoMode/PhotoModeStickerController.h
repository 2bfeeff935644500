/*
 * Holds the sticker mode's scene references, tuning values and state. The editing methods do
 * nothing until ToggleStickerMode(true) sets the flag they check. Two separate positions are kept,
 * one in the slot pool and one in the sprite list, so changing the picture does not affect which
 * slot is stamped next.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
} // namespace Engine

namespace NorvixGames::PhotoMode {

class InfoBarController;

// Stamps sticker pictures onto the photo: a cursor carries a preview that can be moved, turned,
// sized and mirrored, and each stamp takes the next slot of a fixed pool, the oldest being
// reused once all are taken.
class PhotoModeStickerController : public Engine::Behaviour {
public:
    // Limits in the units of the preview's SizeDelta, tested on its width only.
    static constexpr float MaxPreviewWidth = 250.f;
    static constexpr float MinPreviewWidth = 50.f;

    Engine::Ref<InfoBarController> infoBarController;
    Engine::Ref<Engine::RectTransform> stickerOverlay;
    Engine::Ref<Engine::CanvasGroup> stickerCanvas;
    Engine::Ref<Engine::CanvasGroup> stickerCursor;
    Engine::Ref<Engine::RectTransform> stickerPreview;
    Engine::Ref<Engine::Image> prevSticker;
    Engine::Ref<Engine::Image> currentSticker;
    Engine::Ref<Engine::Image> nextSticker;
    Engine::Ref<Engine::Button> stickerActivateButton;
    // Speeds are per second of unscaled time: size units for moving and scaling, degrees for
    // rotating.
    float stickerCursorSpeed = 300.f;
    float stickerRotateSpeed = 90.f;
    float stickerScaleSpeed = 100.f;
    std::vector<Engine::Ref<Engine::Sprite>> stickerSprites;

    void Awake() override;
    void OnDestroy() override;

    void ToggleStickerMode(bool status);
    // PhotoModePauser asks this to decide whether a pause call should only leave sticker mode.
    bool IsActive() const { return stickerModeOn; }
    void UpdateStickerGallery();
    void StampSticker();
    void MoveStickers(Engine::Vector2 axis);
    void RotateStickers(float dir);
    void ScaleStickers(float dir);
    void ChangeStickerSprite(int input);
    void DeleteSticker();
    void FlipSticker(bool reset);
    void ResetStickers();

    const std::vector<Engine::Ref<Engine::RectTransform>>& StickerPool() const { return stickerPool; }
    int StickerAmountCount() const { return stickerAmountCount; }
    int StickerSpriteCount() const { return stickerSpriteCount; }

private:
    void ActivateStickerMode() { ToggleStickerMode(true); }
    Engine::Image* PoolImage(size_t slot) const;
    Engine::Sprite* SpriteAt(int index) const;

    bool stickerModeOn = false;
    Engine::Ref<Engine::RectTransform> stickerCursorRect;
    // Slot the next stamp will take, not the number of visible stamps; it stays within the pool
    // size.
    int stickerAmountCount = 0;
    // Index of the selected sprite, the one the preview shows after a gallery update.
    int stickerSpriteCount = 0;
    std::vector<Engine::Ref<Engine::RectTransform>> stickerPool;
    // Taken from the preview and cursor in Awake; the defaults stay when those are not assigned.
    Engine::Vector3 originalStickerScale{1.f, 1.f, 1.f};
    Engine::Vector2 originalCursorSize;
    Engine::Vector2 originalPreviewSize;
};

} // namespace NorvixGames::PhotoMode
