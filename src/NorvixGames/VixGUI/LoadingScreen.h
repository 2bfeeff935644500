#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::VixGUI {

// The screen shown while a scene loads; its spinner turns every physics step.
class LoadingScreen : public UIScreen {
public:
    // Scene data: the spinner, and its speed in degrees per second (negative turns clockwise as
    // the viewer sees it).
    Engine::Ref<Engine::RectTransform> progressElement;
    float progressSpeed = -270.f;

    void FixedUpdate() override;
};

} // namespace NorvixGames::VixGUI
