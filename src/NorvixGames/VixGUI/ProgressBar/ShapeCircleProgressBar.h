#pragma once
#include "NorvixGames/VixGUI/ProgressBar/ProgressBarBase.h"
#include "engine/ui/CircleShape.h"

namespace NorvixGames::VixGUI {

// Draws the value as the fill of the circle shape on its object.
class ShapeCircleProgressBar : public ProgressBarBase {
public:
    Engine::Ref<Engine::CircleShape> circleShape;

    void Awake() override;

protected:
    void OnProgress(float progress) override;
};

} // namespace NorvixGames::VixGUI
