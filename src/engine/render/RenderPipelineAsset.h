#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace Engine {

// The render settings that a quality level draws with; the renderer reads its render scale, the
// factor of the screen resolution that cameras render at.
class RenderPipelineAsset : public Asset {
public:
    static constexpr float MinRenderScale = 0.1f;
    static constexpr float MaxRenderScale = 2.f;

    RenderPipelineAsset() = default;
    explicit RenderPipelineAsset(std::string name, float renderScale = 1.f);

    float RenderScale() const { return renderScale; }
    // Clamped to MinRenderScale..MaxRenderScale.
    void SetRenderScale(float value);

private:
    float renderScale = 1.f;
};

} // namespace Engine
