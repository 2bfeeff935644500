/*
 * Filters the camera's colour image through a material: the feature builds one pass, on demand if
 * needed, and enqueues it whenever a material is set. The pass records its copies into a pooled
 * command buffer, and FrameCleanup gives back the temporary textures that Execute requested.
 */
#include "NorvixGames/PhotoMode/Blit.h"

#include "engine/core/Log.h"
#include "engine/render/ScriptableRenderContext.h"

namespace NorvixGames::PhotoMode {

BlitRenderPass::BlitRenderPass(Engine::RenderPassEvent event, Engine::Material* material, std::string tag)
    : blitMaterial(material), profilerTag(std::move(tag)) {
    renderPassEvent = event;
    temporaryColorTexture.Init(TemporaryColorTextureName);
    destinationTexture.Init(DestinationTextureName);
}

void BlitRenderPass::Execute(Engine::ScriptableRenderContext& context, const Engine::RenderingData& renderingData) {
    auto* cmd = Engine::CommandBufferPool::Get(profilerTag);
    auto descriptor = renderingData.cameraTargetDescriptor;
    // The passes copy colour only, so the temporary textures are requested without a depth buffer.
    descriptor.depthBufferBits = 0;
    cmd->GetTemporaryRT(destinationTexture.name, descriptor, Engine::FilterMode::Point);
    cmd->GetTemporaryRT(temporaryColorTexture.name, descriptor);
    // The detour through a temporary keeps a draw from reading the texture it writes. The material
    // applies on the way out only; the copy back is plain, so the effect is not applied twice.
    cmd->Blit(source, temporaryColorTexture.Identifier(), blitMaterial.Get());
    cmd->Blit(temporaryColorTexture.Identifier(), source);
    context.ExecuteCommandBuffer(*cmd);
    Engine::CommandBufferPool::Release(cmd);
}

void BlitRenderPass::FrameCleanup(Engine::CommandBuffer& cmd) {
    cmd.ReleaseTemporaryRT(destinationTexture.name);
    cmd.ReleaseTemporaryRT(temporaryColorTexture.name);
}

void Blit::Create() {
    blitRenderPass = std::make_unique<BlitRenderPass>(Engine::RenderPassEvent::AfterRendering, blitMaterial.Get(), Name());
    blitRenderPass->source = Engine::RenderTargetIdentifier(std::string(Engine::ScriptableRenderContext::AfterPostProcessTexture));
}

void Blit::AddRenderPasses(Engine::ScriptableRenderer& renderer, const Engine::RenderingData&) {
    if (!blitMaterial) {
        Engine::Log::Error(MissingMaterialError);
        return;
    }
    if (!blitRenderPass) Create();
    // The material may be assigned after the feature joined the renderer.
    blitRenderPass->blitMaterial = blitMaterial;
    // The renderer receives a bare pointer; the feature keeps ownership of the pass.
    renderer.EnqueuePass(blitRenderPass.get());
}

} // namespace NorvixGames::PhotoMode
