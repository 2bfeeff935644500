#pragma once
#include <string>
#include <vector>

#include "Project/Scripts/Vehicles/Customization/CustomizationType.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace Project::Vehicles {

// A colour with intensity, metallic and smoothness written into material slots (body paint,
// neons). The materials always receive all three values; IsHdr, AdjustMetallic and
// AdjustSmoothness only say which controls the editor shows and what extra body meshes copy.
class MaterialColorCustomization : public CustomizationType {
public:
    struct SaveData {
        Engine::Color color;
        float intensity = 1.f;
        float metallic = 0.f;
        float smoothness = 0.f;
        ENGINE_FIELDS(color, intensity, metallic, smoothness)
    };
    // One material slot of a renderer; the renderer's own instance is written.
    struct MaterialData {
        int MaterialIndex = 0;
        Engine::Ref<Engine::MeshRenderer> MeshRenderer;
    };

    // Credits.
    int Price = 0;
    Engine::Color defaultColor = Engine::Color::White();
    std::string colorProperty = "_Color";
    bool AdjustMetallic = false;
    float defaultMetallic = 0.9f;
    std::string metallicProperty = "_Metallic";
    bool AdjustSmoothness = false;
    float defaultSmoothness = 0.5f;
    std::string smoothnessProperty = "_Smoothness";
    bool IsHdr = false;
    float defaultIntensity = 1.f;
    // Scene data.
    std::vector<MaterialData> materials;

    // After every SetColor, SetMetallic and SetSmoothness.
    Engine::Event<> OnChanged;

    Engine::Color Color() const { return color; }
    float Intensity() const { return intensity; }
    float Metallic() const { return metallic; }
    float Smoothness() const { return smoothness; }
    const std::string& ColorProperty() const { return colorProperty; }
    const std::string& MetallicProperty() const { return metallicProperty; }
    const std::string& SmoothnessProperty() const { return smoothnessProperty; }

    // Writes colour x intensity (alpha included) to every slot; not saved.
    void SetColor(Engine::Color value, float intensity);
    void SetMetallic(float value);
    void SetSmoothness(float value);

    void Save() override;
    void Load() override;
    std::vector<NorvixGames::CurrencySystem::StoredRecord> SaveRecords() const override;
    bool HasChoices() const override { return !materials.empty(); }

protected:
    void OnInitialize() override;

private:
    template <class Write>
    void ForEachMaterial(Write&& write);

    Engine::Color color = Engine::Color::White();
    float intensity = 1.f;
    float metallic = 0.9f;
    float smoothness = 0.5f;
};

} // namespace Project::Vehicles
