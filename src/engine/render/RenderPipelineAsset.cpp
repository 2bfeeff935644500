/*
 * Holds a pipeline asset's render scale within its limits, for the constructor and the setter
 * alike: 3 is stored as 2.
 */
#include "engine/render/RenderPipelineAsset.h"

#include <algorithm>

namespace Engine {

RenderPipelineAsset::RenderPipelineAsset(std::string name, float renderScale) : Asset(std::move(name)) {
    SetRenderScale(renderScale);
}

void RenderPipelineAsset::SetRenderScale(float value) {
    renderScale = std::clamp(value, MinRenderScale, MaxRenderScale);
}

} // namespace Engine
