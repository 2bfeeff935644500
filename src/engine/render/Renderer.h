#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

class Material;
class Mesh;

// Draws something with one material per slot. The shared materials are assets that other
// renderers may use too; Materials() and GetMaterial() first replace them with copies of this
// renderer's own, so changes stay on this renderer.
class Renderer : public Behaviour {
public:
    Renderer() = default;
    // A copy uses the same shared materials and makes its own instances when it asks for them; a
    // slot that holds the original's instance gets the copy's own instance of it at once.
    Renderer(const Renderer& other);

    // A renderer's instances go with it.
    void OnDestroy() override;

    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> values) { materials = std::move(values); }
    // Slot 0.
    Material* GetSharedMaterial() const;
    void SetSharedMaterial(Material* material);

    // Every slot as this renderer's own instance (made on first access, named "<name> (Instance)").
    const std::vector<Ref<Material>>& Materials();
    // Slot 0 as this renderer's own instance.
    Material* GetMaterial();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }

    // Value overrides for the whole renderer, or for one material slot (which wins over the whole).
    // Setting an empty block removes the override.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { rendererBlock = block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    // Copies the override into `block` (cleared when there is none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = rendererBlock; }
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
    bool HasPropertyBlock() const;
    // The override of one slot, or null.
    const MaterialPropertyBlock* SlotPropertyBlock(int materialIndex) const;
    const MaterialPropertyBlock& RendererPropertyBlock() const { return rendererBlock; }

    // World-space box around what is drawn.
    virtual Bounds GetBounds() const;
    // The triangles to draw, or null.
    virtual const Mesh* RenderedMesh() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool OwnsInstance(const Material* material) const;
    Material* MakeInstance(size_t slot);

    std::vector<Ref<Material>> materials;
    std::vector<Ref<Material>> instances;
    MaterialPropertyBlock rendererBlock;
    std::vector<MaterialPropertyBlock> slotBlocks;
};

} // namespace Engine
