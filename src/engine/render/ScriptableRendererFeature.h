#pragma once
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/CommandBuffer.h"

namespace Engine {

class Camera;
class ScriptableRenderContext;

// When a pass runs within a camera's frame; passes run in this order, equal ones as enqueued.
enum class RenderPassEvent {
    BeforeRendering = 0,
    AfterRenderingOpaques = 300,
    AfterRenderingTransparents = 500,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

// What a pass knows of the camera frame it runs in.
struct RenderingData {
    const Camera* camera = nullptr;
    RenderTextureDescriptor cameraTargetDescriptor;
};

// A step added to a camera's frame by a renderer feature.
class ScriptableRenderPass {
public:
    virtual ~ScriptableRenderPass() = default;

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRendering;

    virtual void Execute(ScriptableRenderContext& context, const RenderingData& renderingData) = 0;
    // After the camera's frame: give back what Execute took.
    virtual void FrameCleanup(CommandBuffer&) {}
};

// The queue of passes of one camera frame.
class ScriptableRenderer {
public:
    void EnqueuePass(ScriptableRenderPass* pass) {
        if (pass) passes.push_back(pass);
    }
    const std::vector<ScriptableRenderPass*>& Passes() const { return passes; }
    void Clear() { passes.clear(); }

private:
    std::vector<ScriptableRenderPass*> passes;
};

// A data asset of the renderer that adds passes to every screen camera's frame while it is on.
// Create runs once, when the feature joins the renderer (RenderService::AddRendererFeature).
class ScriptableRendererFeature : public Asset {
public:
    bool IsActive() const { return isActive; }
    void SetActive(bool value) { isActive = value; }

    virtual void Create() = 0;
    virtual void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData) = 0;

private:
    bool isActive = true;
};

} // namespace Engine
