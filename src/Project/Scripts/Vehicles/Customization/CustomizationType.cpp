/*
 * Ties a customization to its module and builds the keys it is saved under. The keys take their
 * vehicle part from the module, so they are complete only after Initialize has set it.
 */
#include "Project/Scripts/Vehicles/Customization/CustomizationType.h"

#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "engine/core/SceneObject.h"

namespace Project::Vehicles {

VehicleCustomizationModule* CustomizationType::CustomizationModule() const { return customizationModule.Get(); }

std::string CustomizationType::SaveKey() const { return KeyFor(Identifier); }

std::string CustomizationType::KeyFor(const std::string& identifier) const {
    const auto* module = customizationModule.Get();
    // Vehicle "car1" with identifier "spoiler" gives "car1-spoiler"; without a module the key is
    // "-spoiler", whatever the vehicle.
    std::string key = module ? module->VehicleIdentifier : std::string();
    key += '-';
    key += identifier;
    return key;
}

void CustomizationType::Initialize(VehicleCustomizationModule* module) {
    customizationModule = module;
    if (auto* camera = Camera.Get()) camera->GetSceneObject()->SetActive(false);
    // Runs last, so it finds the module set and the camera's object already inactive.
    OnInitialize();
}

} // namespace Project::Vehicles
