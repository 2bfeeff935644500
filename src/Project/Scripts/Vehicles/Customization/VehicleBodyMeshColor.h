#pragma once
#include "NorvixGames/Utilities/RendererMaterial.h"
#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Project::Vehicles {

class VehicleCustomizationModule;

// An extra body mesh that follows the body colour through its property block, without taking
// the body's materials.
class VehicleBodyMeshColor : public Engine::Behaviour {
public:
    // Scene data.
    NorvixGames::Utilities::RendererMaterial material;

    // Copies the body colour x intensity, and metallic and smoothness where the body adjusts them.
    void UpdateColor();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<VehicleCustomizationModule> module;
    Engine::MaterialPropertyBlock propertyBlock;
};

} // namespace Project::Vehicles
