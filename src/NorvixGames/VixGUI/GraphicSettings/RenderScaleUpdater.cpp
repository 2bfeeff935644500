/*
 * Keeps the chosen render scale on the active quality level's pipeline asset. Initialize
 * subscribes to quality changes before the shared set-up runs; each change then swaps the cached
 * asset, which all the methods share, and applies the choice again.
 */
#include "NorvixGames/VixGUI/GraphicSettings/RenderScaleUpdater.h"

#include "engine/core/LoadHooks.h"
#include "engine/core/Runtime.h"
#include "engine/render/QualitySettings.h"

namespace NorvixGames::VixGUI {

ENGINE_LOAD_HOOK(AfterSceneLoad, &RenderScaleUpdater::Initialize);

namespace {

Engine::Ref<Engine::RenderPipelineAsset> activeRenderAsset;
Engine::Event<int, int>::Token qualityToken = 0;

// Exists for its initializer, which registers the hook during static set-up; the comma expression
// yields true. The hook drops the asset reference at shutdown.
const bool hooked = (Engine::Runtime::AddShutdownHook([] { activeRenderAsset.Reset(); }), true);

} // namespace

Engine::RenderPipelineAsset* RenderScaleUpdater::ActiveRenderAsset() { return activeRenderAsset.Get(); }

void RenderScaleUpdater::Initialize() {
    auto& qualityChanged = Engine::QualitySettings::Instance().ActiveQualityLevelChanged;
    // Dropping the earlier subscription first keeps a repeated Initialize from handling each
    // change twice.
    qualityChanged.Remove(qualityToken);
    qualityToken = qualityChanged.Add(&RenderScaleUpdater::OnQualityLevelChanged);
    SavedOptionUpdater::Initialize();
}

void RenderScaleUpdater::UpdateRenderScale() {
    if (!activeRenderAsset) activeRenderAsset = Engine::QualitySettings::Instance().RenderPipeline();
    const RenderScale* option = RenderScaleManager::CurrentRenderScale();
    if (activeRenderAsset && option) activeRenderAsset->SetRenderScale(option->Value);
}

void RenderScaleUpdater::OnQualityLevelChanged(int, int currentQuality) {
    // Must precede the swap, while the reference still names the old asset; otherwise that asset
    // would keep a scale such as 0.5.
    if (activeRenderAsset) activeRenderAsset->SetRenderScale(1.f);
    activeRenderAsset = Engine::QualitySettings::Instance().GetRenderPipelineAssetAt(currentQuality);
    UpdateRenderScale();
}

} // namespace NorvixGames::VixGUI
