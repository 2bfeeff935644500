#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color32.h"

namespace Engine {

class Camera;
class RenderTexture;
class Volume;

// The post-processing values in force for a frame, blended from the enabled volumes.
struct PostProcessSettings {
    bool depthOfField = false;
    float focusDistance = 10.f;
    float aperture = 5.6f;
    bool colorAdjustments = false;
    float postExposure = 0.f;
    float contrast = 0.f;
    float saturation = 0.f;

    bool Any() const { return depthOfField || colorAdjustments; }
    // Lowest priority first, so higher priorities override; each value moves towards an override by
    // its volume's weight.
    static PostProcessSettings Resolve(const std::vector<Ref<Volume>>& volumes);
};

// Applies post-processing to a camera's finished 3D frame in place. Keeps its scratch buffers
// between frames.
class PostProcessor {
public:
    void Apply(const PostProcessSettings& settings, const Camera& camera, RenderTexture& target);

private:
    void ApplyDepthOfField(const PostProcessSettings& settings, const Camera& camera, RenderTexture& target);
    void ApplyColorAdjustments(const PostProcessSettings& settings, RenderTexture& target);

    std::vector<Color32> blurred;
    std::vector<Color32> scratch;
};

} // namespace Engine
