#pragma once
#include "NorvixGames/VixGUI/ProgressBar/ProgressBarBase.h"
#include "engine/ui/Image.h"

namespace NorvixGames::VixGUI {

// Draws the value as the fill amount of the image on its object.
class ImageProgressBar : public ProgressBarBase {
public:
    Engine::Ref<Engine::Image> image;

    void Awake() override;

protected:
    void OnProgress(float progress) override;
};

} // namespace NorvixGames::VixGUI
