/*
 * Looks up a stored renderer and slot number afresh at each call, so material changes on the
 * renderer show up at once.
 */
#include "NorvixGames/Utilities/RendererMaterial.h"

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace NorvixGames::Utilities {

Engine::Material* RendererMaterial::Material() const {
    if (!renderer) return nullptr;
    // at() does the range check, and a negative slot, cast to a huge size_t, throws as well.
    return renderer->Materials().at(static_cast<size_t>(material)).Get();
}

Engine::Material* RendererMaterial::SharedMaterial() const {
    if (!renderer) return nullptr;
    return renderer->SharedMaterials().at(static_cast<size_t>(material)).Get();
}

void RendererMaterial::GetPropertyBlock(Engine::MaterialPropertyBlock& block) const {
    if (!Engine::Runtime::Exists() || !renderer) return;
    renderer->GetPropertyBlock(block, material);
}

void RendererMaterial::SetPropertyBlock(const Engine::MaterialPropertyBlock& block) const {
    if (!Engine::Runtime::Exists() || !renderer) return;
    renderer->SetPropertyBlock(block, material);
}

std::vector<RendererMaterial::MaterialChoice> RendererMaterial::GetMaterials() const {
    std::vector<MaterialChoice> choices;
    if (!renderer) return choices;
    const auto& shared = renderer->SharedMaterials();
    choices.reserve(shared.size());
    // Index is the position in the shared list, the same number the constructor takes as its slot.
    // An empty slot keeps its entry, with an empty label, so that the numbers after it do not
    // shift.
    for (size_t i = 0; i < shared.size(); ++i)
        choices.push_back({shared[i] ? shared[i]->Name() : std::string(), static_cast<int>(i)});
    return choices;
}

} // namespace NorvixGames::Utilities
