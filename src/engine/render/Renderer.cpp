/*
 * Gives a renderer its own material copies on demand and keeps its property overrides. The
 * `instances` list records which materials this renderer made; MakeInstance, the copy constructor
 * and OnDestroy rely on it to tell them from shared assets. Enabling and disabling put the
 * renderer on RenderService's list and take it off.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"

namespace Engine {

Renderer::Renderer(const Renderer& other)
    : Behaviour(other), materials(other.materials), rendererBlock(other.rendererBlock), slotBlocks(other.slotBlocks) {
    // Only the original's own instances are cloned, because they are destroyed with it; shared
    // materials stay shared.
    for (auto& slot : materials) {
        if (!slot || !other.OwnsInstance(slot.Get())) continue;
        auto* copy = Runtime::Current().CreateAsset<Material>(*slot);
        copy->SetName(slot->Name());
        instances.emplace_back(copy);
        slot = copy;
    }
}

void Renderer::OnDestroy() {
    for (auto& instance : instances) Object::Destroy(instance.Get());
    instances.clear();
}

Material* Renderer::GetSharedMaterial() const { return materials.empty() ? nullptr : materials[0].Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (materials.empty()) materials.emplace_back(material);
    else materials[0] = material;
}

bool Renderer::OwnsInstance(const Material* material) const {
    return std::any_of(instances.begin(), instances.end(), [&](const Ref<Material>& m) { return m.Get() == material; });
}

// Needs a valid slot index. An empty slot gives null, and a slot that already holds an own
// instance keeps it, so repeated calls make no further copies. An instance later replaced in its
// slot stays in `instances` until OnDestroy.
Material* Renderer::MakeInstance(size_t slot) {
    Material* shared = materials[slot].Get();
    if (!shared || OwnsInstance(shared)) return shared;
    auto* copy = Runtime::Current().CreateAsset<Material>(*shared);
    copy->SetName(shared->Name() + " (Instance)");
    instances.emplace_back(copy);
    materials[slot] = copy;
    return copy;
}

const std::vector<Ref<Material>>& Renderer::Materials() {
    for (size_t i = 0; i < materials.size(); ++i) MakeInstance(i);
    return materials;
}

Material* Renderer::GetMaterial() { return materials.empty() ? nullptr : MakeInstance(0); }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) throw std::out_of_range("Material index out of range");
    if (static_cast<size_t>(materialIndex) >= slotBlocks.size()) {
        // An empty block past the end changes nothing, so the list needn't grow. A filled one for
        // index 2 grows an empty list to 3, and slots 0 and 1 still count as having no override.
        if (block.IsEmpty()) return;
        slotBlocks.resize(static_cast<size_t>(materialIndex) + 1);
    }
    slotBlocks[static_cast<size_t>(materialIndex)] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    if (materialIndex < 0) throw std::out_of_range("Material index out of range");
    if (auto* slot = SlotPropertyBlock(materialIndex)) block = *slot;
    else block.Clear();
}

const MaterialPropertyBlock* Renderer::SlotPropertyBlock(int materialIndex) const {
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= slotBlocks.size()) return nullptr;
    auto& block = slotBlocks[static_cast<size_t>(materialIndex)];
    return block.IsEmpty() ? nullptr : &block;
}

bool Renderer::HasPropertyBlock() const {
    return !rendererBlock.IsEmpty() ||
           std::any_of(slotBlocks.begin(), slotBlocks.end(), [](auto& b) { return !b.IsEmpty(); });
}

// A box of no size at the transform's position, for renderers that don't override it.
Bounds Renderer::GetBounds() const { return Bounds(GetTransform()->Position(), Vector3::Zero()); }

void Renderer::OnEnable() { RenderService::Get().AddRenderer(this); }

void Renderer::OnDisable() { RenderService::Get().RemoveRenderer(this); }

} // namespace Engine
