#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace Engine {

// The render settings that a quality level draws with: the render scale, the factor of the screen
// resolution that the screen's cameras draw their 3D frame at; how many lights shade it, the
// strongest first; and whether the depth-of-field effect runs.
class RenderPipelineAsset : public Asset {
public:
    static constexpr float MinRenderScale = 0.1f;
    static constexpr float MaxRenderScale = 2.f;

    RenderPipelineAsset() = default;
    explicit RenderPipelineAsset(std::string name, float renderScale = 1.f);

    float RenderScale() const { return renderScale; }
    // Clamped to MinRenderScale..MaxRenderScale.
    void SetRenderScale(float value);
    // Negative: every light.
    int MaxLights() const { return maxLights; }
    void SetMaxLights(int value) { maxLights = value; }
    bool DepthOfField() const { return depthOfField; }
    void SetDepthOfField(bool value) { depthOfField = value; }

private:
    float renderScale = 1.f;
    int maxLights = -1;
    bool depthOfField = true;
};

} // namespace Engine
