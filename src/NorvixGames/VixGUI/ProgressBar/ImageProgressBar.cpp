/*
 * Finds the image at creation and sets its fill amount to the smoothed value each frame; without
 * an image nothing is drawn.
 */
#include "NorvixGames/VixGUI/ProgressBar/ImageProgressBar.h"

#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void ImageProgressBar::Awake() {
    image = GetComponent<Engine::Image>();
}

void ImageProgressBar::OnProgress(float progress) {
    if (image) image->SetFillAmount(progress);
}

} // namespace NorvixGames::VixGUI
