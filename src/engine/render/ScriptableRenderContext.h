#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/CommandBuffer.h"

namespace Engine {

class Camera;

// Runs command buffers for one camera frame. The camera's finished picture is reachable as
// "_CameraColorTexture" and "_AfterPostProcessTexture"; those names always mean the camera's
// picture, so a temporary texture asked for under one of them is kept apart instead of hiding it.
class ScriptableRenderContext {
public:
    static constexpr std::string_view CameraColorTexture = "_CameraColorTexture";
    static constexpr std::string_view AfterPostProcessTexture = "_AfterPostProcessTexture";

    ScriptableRenderContext(const Camera& camera, RenderTexture& cameraTarget);
    // Hands back the temporaries still held.
    ~ScriptableRenderContext();
    ScriptableRenderContext(const ScriptableRenderContext&) = delete;
    ScriptableRenderContext& operator=(const ScriptableRenderContext&) = delete;

    const Camera& GetCamera() const { return camera; }
    RenderTexture& CameraTarget() const { return cameraTarget; }

    void ExecuteCommandBuffer(const CommandBuffer& buffer);
    // The texture a name stands for now, or null.
    RenderTexture* Resolve(const RenderTargetIdentifier& target) const;
    size_t TemporaryCount() const { return temporaries.size(); }

private:
    void Blit(const CommandBuffer& buffer, const RenderTargetIdentifier& source,
              const RenderTargetIdentifier& destination, const Material* material, bool withMaterial);
    static bool IsCameraTarget(std::string_view name) {
        return name == CameraColorTexture || name == AfterPostProcessTexture;
    }

    const Camera& camera;
    RenderTexture& cameraTarget;
    struct Temporary {
        Ref<RenderTexture> texture;
    };
    std::map<std::string, Temporary, std::less<>> temporaries;
    // Temporaries asked for under a camera target's name: held and released, never resolved.
    std::map<std::string, Temporary, std::less<>> shadowed;
};

} // namespace Engine
