/*
 * Keeps the list of quality levels, the chosen level, the target frame rate and the render
 * pipelines that go with them. The stored configuration is read on first access, because the
 * accessors go through EnsureLoaded; Configure replaces the levels and default pipeline directly
 * instead. The pipeline in force is the current level's own, or the default when that level has
 * none.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

struct PipelineEntry {
    std::string Name;
    float RenderScale = 1.f;
    int MaxLights = -1;
    bool DepthOfField = true;
    ENGINE_FIELDS(Name, RenderScale, MaxLights, DepthOfField)
};

struct LevelEntry {
    std::string Name;
    std::string RenderPipeline;
    ENGINE_FIELDS(Name, RenderPipeline)
};

// The stored configuration, as read from the resources.
class QualitySettingsData : public Asset {
public:
    std::vector<PipelineEntry> RenderPipelines;
    std::string DefaultRenderPipeline;
    std::vector<LevelEntry> Levels;
    int CurrentLevel = 0;
    int TargetFrameRate = -1;
    ENGINE_FIELDS(RenderPipelines, DefaultRenderPipeline, Levels, CurrentLevel, TargetFrameRate)
};

} // namespace

QualitySettings& QualitySettings::Instance() { return Runtime::Current().GetService<QualitySettings>(); }

void QualitySettings::EnsureLoaded() {
    if (loaded) return;
    // Set before the work, so loading happens once even when no configuration is found.
    loaded = true;
    auto& runtime = Runtime::Current();
    auto* data = Resources::Load<QualitySettingsData>("QualitySettings");
    // Without stored levels there is still one valid level. It has no pipeline of its own, so
    // RenderPipeline falls back to the default made here.
    if (!data || data->Levels.empty()) {
        defaultPipeline = runtime.CreateAsset<RenderPipelineAsset>("Default");
        levels = {{"Default", nullptr}};
        current = 0;
        return;
    }
    std::vector<RenderPipelineAsset*> pipelines;
    for (const auto& entry : data->RenderPipelines) {
        auto* pipeline = runtime.CreateAsset<RenderPipelineAsset>(entry.Name, entry.RenderScale);
        pipeline->SetMaxLights(entry.MaxLights);
        pipeline->SetDepthOfField(entry.DepthOfField);
        pipelines.push_back(pipeline);
    }
    // An empty name quietly means no pipeline, while an unknown one is logged. If names repeat,
    // the first entry wins.
    auto find = [&](const std::string& name) -> RenderPipelineAsset* {
        if (name.empty()) return nullptr;
        for (auto* pipeline : pipelines)
            if (pipeline->Name() == name) return pipeline;
        Log::Warning("QualitySettings: no render pipeline named " + name);
        return nullptr;
    };
    defaultPipeline = find(data->DefaultRenderPipeline);
    // Covers both a missing and an unknown default name, so a default exists after loading.
    if (!defaultPipeline) defaultPipeline = runtime.CreateAsset<RenderPipelineAsset>("Default");
    // An unresolved pipeline name leaves null here, and the level then uses the default.
    for (const auto& entry : data->Levels) levels.push_back({entry.Name, find(entry.RenderPipeline)});
    // An index outside the list becomes 0: with three levels, 3 or -1 selects the first.
    current = data->CurrentLevel >= 0 && data->CurrentLevel < static_cast<int>(levels.size()) ? data->CurrentLevel : 0;
    targetFrameRate = data->TargetFrameRate;
}

const std::vector<QualitySettings::Level>& QualitySettings::Levels() {
    EnsureLoaded();
    return levels;
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    // Keeps the order of the levels, so a position here is also the index for SetQualityLevel.
    for (const auto& level : Levels()) names.push_back(level.Name);
    return names;
}

void QualitySettings::Configure(std::vector<Level> newLevels, RenderPipelineAsset* newDefault, int currentLevel) {
    // Keeps a later EnsureLoaded from appending the stored levels to these. The target frame rate
    // is left alone and no change event is raised.
    loaded = true;
    levels = std::move(newLevels);
    defaultPipeline = newDefault;
    current = currentLevel >= 0 && currentLevel < static_cast<int>(levels.size()) ? currentLevel : 0;
}

int QualitySettings::GetQualityLevel() {
    EnsureLoaded();
    return current;
}

void QualitySettings::SetQualityLevel(int index) {
    EnsureLoaded();
    if (index < 0 || index >= static_cast<int>(levels.size())) {
        Log::Warning("QualitySettings: no quality level " + std::to_string(index));
        return;
    }
    // Choosing the current level again raises no event.
    if (index == current) return;
    const int previous = current;
    // Updated before the event, so a listener that asks for the level or its pipeline gets the new
    // one.
    current = index;
    ActiveQualityLevelChanged.Raise(previous, current);
}

int QualitySettings::TargetFrameRate() {
    EnsureLoaded();
    return targetFrameRate;
}

void QualitySettings::SetTargetFrameRate(int value) {
    EnsureLoaded();
    targetFrameRate = value;
}

RenderPipelineAsset* QualitySettings::GetRenderPipelineAssetAt(int index) {
    EnsureLoaded();
    // Null stands for a bad index as well as for a level without its own pipeline.
    if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<size_t>(index)].RenderPipeline.Get();
}

RenderPipelineAsset* QualitySettings::DefaultRenderPipeline() {
    EnsureLoaded();
    return defaultPipeline.Get();
}

RenderPipelineAsset* QualitySettings::RenderPipeline() {
    if (auto* own = GetRenderPipelineAssetAt(GetQualityLevel())) return own;
    return DefaultRenderPipeline();
}

} // namespace Engine
