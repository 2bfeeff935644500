#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace Engine {
class Material;
class MaterialPropertyBlock;
} // namespace Engine

namespace NorvixGames::Utilities {

// One material slot of one renderer, kept by value in its owner's scene data.
class RendererMaterial {
public:
    // An entry of the slot chooser: a material's name and its slot.
    struct MaterialChoice {
        std::string Label;
        int Index;
    };

    RendererMaterial() = default;
    RendererMaterial(Engine::Renderer* renderer, int material) : renderer(renderer), material(material) {}

    Engine::Renderer* Renderer() const { return renderer.Get(); }
    int Index() const { return material; }
    // The renderer's own instance of the slot's material (every slot gets its instance), or none
    // without a renderer. A slot the renderer does not have is std::out_of_range.
    Engine::Material* Material() const;
    // The slot's shared material, or none without a renderer.
    Engine::Material* SharedMaterial() const;
    bool IsValid() const { return static_cast<bool>(renderer); }

    // The renderer's property block of this slot; both do nothing without a running runtime.
    void GetPropertyBlock(Engine::MaterialPropertyBlock& block) const;
    void SetPropertyBlock(const Engine::MaterialPropertyBlock& block) const;

    // One entry per shared material of the renderer; empty without a renderer.
    std::vector<MaterialChoice> GetMaterials() const;

private:
    Engine::Ref<Engine::Renderer> renderer;
    int material = 0;
};

} // namespace NorvixGames::Utilities
