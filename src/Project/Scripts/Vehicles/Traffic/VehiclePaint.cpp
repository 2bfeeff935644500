/*
 * Colour and dirt share one property block per body material, so each setter reads the block,
 * changes its own property and writes it back.
 */
#include "Project/Scripts/Vehicles/Traffic/VehiclePaint.h"

namespace Stallrow::UI::Screens {

Engine::Color VehiclePaint::Color() const {
    if (bodyMaterials.empty()) return {};
    Engine::MaterialPropertyBlock block;
    bodyMaterials.front().GetPropertyBlock(block);
    return block.GetColor(ColorProperty);
}

void VehiclePaint::SetColor(Engine::Color value) {
    for (const auto& material : bodyMaterials) {
        // Without this read, setting the colour would drop the dirt level, or carry over values
        // left from the previous material.
        material.GetPropertyBlock(propertyBlock);
        propertyBlock.SetColor(ColorProperty, value);
        material.SetPropertyBlock(propertyBlock);
    }
}

float VehiclePaint::DirtLevel() const {
    if (bodyMaterials.empty()) return 0.f;
    // A local block is needed because a const method cannot fill the propertyBlock member.
    Engine::MaterialPropertyBlock block;
    bodyMaterials.front().GetPropertyBlock(block);
    return block.GetFloat(DirtProperty);
}

void VehiclePaint::SetDirtLevel(float value) {
    for (const auto& material : bodyMaterials) {
        material.GetPropertyBlock(propertyBlock);
        propertyBlock.SetFloat(DirtProperty, value);
        material.SetPropertyBlock(propertyBlock);
    }
}

} // namespace Stallrow::UI::Screens
