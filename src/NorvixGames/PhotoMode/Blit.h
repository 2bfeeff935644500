#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/ScriptableRendererFeature.h"

namespace NorvixGames::PhotoMode {

// Draws the camera's finished picture through a material and back, after all rendering.
class BlitRenderPass : public Engine::ScriptableRenderPass {
public:
    static constexpr const char* TemporaryColorTextureName = "_TemporaryColorTexture";
    static constexpr const char* DestinationTextureName = "_AfterPostProcessTexture";

    Engine::Ref<Engine::Material> blitMaterial;
    Engine::RenderTargetIdentifier source;
    Engine::RenderTargetHandle temporaryColorTexture;
    Engine::RenderTargetHandle destinationTexture;
    std::string profilerTag;

    BlitRenderPass(Engine::RenderPassEvent event, Engine::Material* material, std::string tag);

    void Execute(Engine::ScriptableRenderContext& context, const Engine::RenderingData& renderingData) override;
    void FrameCleanup(Engine::CommandBuffer& cmd) override;
};

// The renderer feature of the photo filter; the photo mode switches it on while it is active.
class Blit : public Engine::ScriptableRendererFeature {
public:
    static constexpr const char* MissingMaterialError =
        "Blit is missing it's Material. Make sure you have assigned a material in the renderer";

    Engine::Ref<Engine::Material> blitMaterial;
    std::unique_ptr<BlitRenderPass> blitRenderPass;

    void Create() override;
    // Without a material: logs the error each frame and adds nothing, so the picture stays plain.
    void AddRenderPasses(Engine::ScriptableRenderer& renderer, const Engine::RenderingData& renderingData) override;
};

} // namespace NorvixGames::PhotoMode
