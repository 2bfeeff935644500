#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/RuntimeService.h"
#include "engine/render/RenderPipelineAsset.h"

namespace Engine {

// The quality levels of the build, the active one, the render pipeline asset each draws with, and
// the target frame rate. Read on first use from the resource "QualitySettings"
// ("<content>/Resources/QualitySettings.json"):
//     {"RenderPipelines":[{"Name":"Low","RenderScale":1,"MaxLights":1,"DepthOfField":false}],
//      "DefaultRenderPipeline":"Low",
//      "Levels":[{"Name":"Low","RenderPipeline":"Low"}], "CurrentLevel":0, "TargetFrameRate":-1}
// A level without a pipeline of its own draws with the default one. Without that resource there
// is one level, "Default", drawing with a default pipeline.
class QualitySettings : public RuntimeService {
public:
    struct Level {
        std::string Name;
        Ref<RenderPipelineAsset> RenderPipeline;
    };

    static QualitySettings& Instance();

    // (previous level, current level), after every change of the active level.
    Event<int, int> ActiveQualityLevelChanged;

    const std::vector<Level>& Levels();
    int Count() { return static_cast<int>(Levels().size()); }
    std::vector<std::string> Names();
    // Replaces the configuration (tests and tools); raises nothing.
    void Configure(std::vector<Level> levels, RenderPipelineAsset* defaultPipeline, int currentLevel);

    int GetQualityLevel();
    // An index outside the levels is refused with a warning; the active level again raises nothing.
    void SetQualityLevel(int index);

    // The level's own pipeline; nothing when it has none or the index names no level.
    RenderPipelineAsset* GetRenderPipelineAssetAt(int index);
    RenderPipelineAsset* DefaultRenderPipeline();
    // The pipeline drawn with now: the active level's own, else the default one.
    RenderPipelineAsset* RenderPipeline();

    // Frames per second the app aims at; 0 or less leaves it to the platform (the default, -1).
    int TargetFrameRate();
    void SetTargetFrameRate(int value);

private:
    void EnsureLoaded();

    bool loaded = false;
    std::vector<Level> levels;
    Ref<RenderPipelineAsset> defaultPipeline;
    int current = 0;
    int targetFrameRate = -1;
};

} // namespace Engine
