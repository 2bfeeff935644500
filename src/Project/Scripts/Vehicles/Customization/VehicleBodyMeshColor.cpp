/*
 * Mirrors the module's body colour onto a separate mesh through a property block. While enabled it
 * listens to the body slot's OnChanged, and each event copies the current values anew. Without a
 * module in its parents it does nothing.
 */
#include "Project/Scripts/Vehicles/Customization/VehicleBodyMeshColor.h"

#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"

namespace Project::Vehicles {

void VehicleBodyMeshColor::Awake() {
    module = GetComponentInParent<VehicleCustomizationModule>(true);
    propertyBlock = Engine::MaterialPropertyBlock();
}

void VehicleBodyMeshColor::OnEnable() {
    auto* owner = module.Get();
    if (!owner) return;
    owner->bodyColor.OnChanged.Add(this, &VehicleBodyMeshColor::UpdateColor);
    // Changes made while this was disabled raised no call here, so the current values are copied
    // at once.
    UpdateColor();
}

void VehicleBodyMeshColor::OnDisable() {
    if (auto* owner = module.Get()) owner->bodyColor.OnChanged.Remove(this, &VehicleBodyMeshColor::UpdateColor);
}

void VehicleBodyMeshColor::UpdateColor() {
    auto* owner = module.Get();
    if (!owner) return;
    const MaterialColorCustomization& body = owner->bodyColor;
    // The block is read, changed and written back; a value the body does not adjust is left as it
    // was read.
    material.GetPropertyBlock(propertyBlock);
    propertyBlock.SetColor(body.ColorProperty(), body.Color() * body.Intensity());
    if (body.AdjustMetallic) propertyBlock.SetFloat(body.MetallicProperty(), body.Metallic());
    if (body.AdjustSmoothness) propertyBlock.SetFloat(body.SmoothnessProperty(), body.Smoothness());
    material.SetPropertyBlock(propertyBlock);
}

} // namespace Project::Vehicles
