/*
 * Runs recorded commands in order, keeping the temporary textures they ask for in maps keyed by
 * name. The textures come from RenderService and go back to it on a release command, on a change
 * of size or in the destructor. A blit looks up both of its ends through Resolve, then goes to the
 * backend if there is one, or else to a pixel loop on the CPU.
 */
#include "engine/render/ScriptableRenderContext.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Engine {

ScriptableRenderContext::ScriptableRenderContext(const Camera& camera, RenderTexture& cameraTarget)
    : camera(camera), cameraTarget(cameraTarget) {}

ScriptableRenderContext::~ScriptableRenderContext() {
    auto& service = RenderService::Get();
    for (auto* held : {&temporaries, &shadowed})
        for (auto& [name, t] : *held)
            if (auto* texture = t.texture.Get()) service.ReleaseTemporary(texture);
}

RenderTexture* ScriptableRenderContext::Resolve(const RenderTargetIdentifier& target) const {
    if (IsCameraTarget(target.name)) return &cameraTarget;
    auto it = temporaries.find(target.name);
    return it == temporaries.end() ? nullptr : it->second.texture.Get();
}

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    auto& service = RenderService::Get();
    for (const auto& command : buffer.commands) {
        switch (command.kind) {
        case CommandBuffer::Kind::GetTemporary: {
            const auto& name = command.destination.name;
            // Both maps are handled alike from here on; the choice matters to Resolve, which looks
            // in `temporaries` only.
            auto& held = IsCameraTarget(name) ? shadowed : temporaries;
            const auto& d = command.descriptor;
            auto it = held.find(name);
            if (it != held.end()) {
                auto* texture = it->second.texture.Get();
                // The same name at the same size keeps the texture already held. At another size
                // the old one goes back first, so asking for 256x256 and then 128x128 leaves one
                // texture held under the name.
                if (texture && texture->Width() == d.width && texture->Height() == d.height) break;
                if (texture) service.ReleaseTemporary(texture);
                held.erase(it);
            }
            if (d.width <= 0 || d.height <= 0) {
                Log::Error("Temporary render texture " + name + " needs a positive size");
                break;
            }
            held[name] = {Ref<RenderTexture>(service.GetTemporary(d.width, d.height, d.depthBufferBits))};
            break;
        }
        case CommandBuffer::Kind::ReleaseTemporary:
            // The name is looked for in both maps, and releasing one that is not held does
            // nothing.
            for (auto* held : {&temporaries, &shadowed})
                if (auto it = held->find(command.destination.name); it != held->end()) {
                    if (auto* texture = it->second.texture.Get()) service.ReleaseTemporary(texture);
                    held->erase(it);
                }
            break;
        case CommandBuffer::Kind::Blit:
            Blit(buffer, command.source, command.destination, command.material.Get(), command.withMaterial);
            break;
        }
    }
}

void ScriptableRenderContext::Blit(const CommandBuffer& buffer, const RenderTargetIdentifier& sourceId,
                                   const RenderTargetIdentifier& destinationId, const Material* material,
                                   bool withMaterial) {
    RenderTexture* source = Resolve(sourceId);
    RenderTexture* destination = Resolve(destinationId);
    // A null material is an error only when the command was recorded with one; without that flag
    // it means a plain copy.
    if (withMaterial && !material) {
        Log::Error(buffer.Name() + ": blit material is gone; nothing drawn");
        return;
    }
    if (!source || !destination) {
        Log::Error(buffer.Name() + ": blit target not found: " + (!source ? sourceId.name : destinationId.name));
        return;
    }
    const Shader* shader = nullptr;
    if (material) {
        shader = material->GetShader();
        if (!shader) {
            Log::Error(buffer.Name() + ": shader not found: " + material->ShaderName());
            return;
        }
        // From here on a null shader stands for a plain copy, for the backend and the CPU path
        // alike.
        if (shader->IsCopy()) shader = nullptr;
    }
    if (auto* backend = RenderService::Get().Backend()) {
        if (source == destination && !shader) return;
        backend->Blit(*source, *destination, shader);
        return;
    }
    const auto& in = source->ColorBuffer();
    auto& out = destination->ColorBuffer();
    const int sw = source->Width(), sh = source->Height();
    const int dw = destination->Width(), dh = destination->Height();
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    // With equal sizes pixel i maps to pixel i, so a shader may run in place with source and
    // destination being the same texture.
    if (sw == dw && sh == dh) {
        if (!shader) {
            if (source != destination) std::copy(in.begin(), in.end(), out.begin());
            return;
        }
        shader->Apply(in.data(), out.data(), out.size(), *material);
        return;
    }
    // Nearest sampling; a scaled blit onto its own source is not supported by the pass model.
    if (source == destination) return;
    for (int y = 0; y < dh; ++y) {
        // Scales the row index down to the source: from 4 rows to 2, rows 0 and 1 read 0 and 2;
        // from 2 rows to 4, they read 0, 0, 1, 1. Columns work the same way.
        const int sy = std::min(sh - 1, y * sh / dh);
        for (int x = 0; x < dw; ++x) {
            const Color32 c = in[static_cast<size_t>(sy) * sw + std::min(sw - 1, x * sw / dw)];
            out[static_cast<size_t>(y) * dw + x] = shader ? shader->Apply(c, *material) : c;
        }
    }
}

} // namespace Engine
