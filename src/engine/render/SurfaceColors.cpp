/*
 * Resolves the colours by building an ordered list of property sources and searching it once per
 * colour. Of puts the most specific source first, Lookup stops at the first hit, and a colour that
 * no source holds keeps its default.
 */
#include "engine/render/SurfaceColors.h"

#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

// Source order outranks name order: "_Color" in the slot block wins over "_BaseColor" in the
// material. Null sources are skipped.
const Vector4* Lookup(const ShaderProperties* const* sources, int count, std::string_view first,
                      std::string_view second = {}) {
    for (int i = 0; i < count; ++i) {
        if (!sources[i]) continue;
        if (auto* v = sources[i]->FindVector(first)) return v;
        if (!second.empty())
            if (auto* v = sources[i]->FindVector(second)) return v;
    }
    return nullptr;
}

} // namespace

SurfaceColors SurfaceColors::Of(const Renderer& renderer, const Material& material, int slot) {
    const MaterialPropertyBlock* slotBlock = renderer.SlotPropertyBlock(slot);
    const ShaderProperties* sources[3] = {slotBlock ? &slotBlock->Properties() : nullptr,
                                          &renderer.RendererPropertyBlock().Properties(), &material.Properties()};
    SurfaceColors colors;
    if (const Vector4* albedo = Lookup(sources, 3, "_BaseColor", "_Color")) colors.albedo = Color(*albedo);
    if (material.IsKeywordEnabled("_EMISSION"))
        if (const Vector4* emission = Lookup(sources, 3, "_EmissionColor")) colors.emission = Color(*emission);
    return colors;
}

} // namespace Engine
