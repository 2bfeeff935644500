#pragma once
#include <vector>

#include "NorvixGames/Utilities/RendererMaterial.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Stallrow::UI::Screens {

// The body colour and dirt of a traffic car, written through property blocks of its body
// materials so that cars sharing a material look different.
class VehiclePaint : public Engine::Behaviour {
public:
    static constexpr const char* ColorProperty = "_Color";
    static constexpr const char* DirtProperty = "_DirtLevel";

    // Template data.
    std::vector<NorvixGames::Utilities::RendererMaterial> bodyMaterials;

    // Read from the first body material.
    Engine::Color Color() const;
    void SetColor(Engine::Color value);
    float DirtLevel() const;
    void SetDirtLevel(float value);

    void Awake() override { propertyBlock = Engine::MaterialPropertyBlock(); }

private:
    Engine::MaterialPropertyBlock propertyBlock;
};

} // namespace Stallrow::UI::Screens
