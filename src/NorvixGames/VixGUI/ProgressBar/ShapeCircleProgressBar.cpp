/*
 * Finds the circle shape at creation and passes it the base class's smoothed value each frame; a
 * missing shape is skipped.
 */
#include "NorvixGames/VixGUI/ProgressBar/ShapeCircleProgressBar.h"

#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void ShapeCircleProgressBar::Awake() {
    circleShape = GetComponent<Engine::CircleShape>();
}

void ShapeCircleProgressBar::OnProgress(float progress) {
    if (circleShape) circleShape->SetFillAmount(progress);
}

} // namespace NorvixGames::VixGUI
