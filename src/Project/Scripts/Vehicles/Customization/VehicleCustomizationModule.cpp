/*
 * Collects the vehicle's slots once at creation, binds them, and passes Save and Load on to them.
 * Before Awake the list is empty, so both calls do nothing.
 */
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"

namespace Project::Vehicles {

void VehicleCustomizationModule::Awake() {
    customizationTypes.items = NorvixGames::Utilities::ReflectionExtensions::GetFieldsByType<CustomizationType>(*this);
    for (auto* slot : customizationTypes.items) slot->Initialize(this);
}

void VehicleCustomizationModule::Save() {
    for (auto* slot : customizationTypes.items) slot->Save();
}

void VehicleCustomizationModule::Load() {
    for (auto* slot : customizationTypes.items) slot->Load();
}

} // namespace Project::Vehicles
