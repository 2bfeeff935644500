#pragma once
#include "NorvixGames/VixGUI/GraphicSettings/RenderScaleManager.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionUpdater.h"
#include "engine/render/RenderPipelineAsset.h"

namespace NorvixGames::VixGUI {

// Applies the saved render scale to the render pipeline asset of the active quality level
// (start-up hook after the first scene); when the level changes, the previous level's asset goes
// back to scale 1 and the new one gets the chosen scale.
class RenderScaleUpdater : public SavedOptionUpdater<RenderScaleUpdater, RenderScaleManager> {
public:
    // Also follows the engine's quality-level changes (registered once).
    static void Initialize();
    // Without a current option the asset keeps its scale.
    static void UpdateRenderScale();
    static void OnQualityLevelChanged(int previousQuality, int currentQuality);

    // The asset whose scale was last set; nothing before the first update.
    static Engine::RenderPipelineAsset* ActiveRenderAsset();

private:
    friend class SavedOptionUpdater<RenderScaleUpdater, RenderScaleManager>;
    static void Apply() { UpdateRenderScale(); }
};

} // namespace NorvixGames::VixGUI
