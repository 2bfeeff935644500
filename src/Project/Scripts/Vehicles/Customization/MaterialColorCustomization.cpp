#include "Project/Scripts/Vehicles/Customization/MaterialColorCustomization.h"

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/render/Material.h"

namespace Project::Vehicles {

using NorvixGames::QuickDatabase::QuickDB;

template <class Write>
void MaterialColorCustomization::ForEachMaterial(Write&& write) {
    for (auto& slot : materials) {
        auto* renderer = slot.MeshRenderer.Get();
        if (!renderer || slot.MaterialIndex < 0) continue;
        const auto& instances = renderer->Materials();
        if (static_cast<size_t>(slot.MaterialIndex) >= instances.size()) continue;
        if (auto* material = instances[static_cast<size_t>(slot.MaterialIndex)].Get()) write(*material);
    }
}

void MaterialColorCustomization::SetColor(Engine::Color value, float newIntensity) {
    color = value;
    intensity = newIntensity;
    const Engine::Color written = value * newIntensity;
    ForEachMaterial([&](Engine::Material& material) { material.SetColor(colorProperty, written); });
    OnChanged.Raise();
}

void MaterialColorCustomization::SetMetallic(float value) {
    metallic = value;
    ForEachMaterial([&](Engine::Material& material) { material.SetFloat(metallicProperty, value); });
    OnChanged.Raise();
}

void MaterialColorCustomization::SetSmoothness(float value) {
    smoothness = value;
    ForEachMaterial([&](Engine::Material& material) { material.SetFloat(smoothnessProperty, value); });
    OnChanged.Raise();
}

void MaterialColorCustomization::Save() {
    QuickDB::Set(SaveKey(), SaveData{color, intensity, metallic, smoothness});
}

void MaterialColorCustomization::Load() {
    const SaveData data =
        QuickDB::Get(SaveKey(), SaveData{defaultColor, defaultIntensity, defaultMetallic, defaultSmoothness});
    SetColor(data.color, data.intensity);
    SetSmoothness(data.smoothness);
    SetMetallic(data.metallic);
}

void MaterialColorCustomization::OnInitialize() { Load(); }

} // namespace Project::Vehicles
