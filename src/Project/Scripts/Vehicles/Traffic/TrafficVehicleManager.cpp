/*
 * Overrides the colour of one material slot through a property block, leaving the shared material
 * itself untouched. With paintBodyColor off, the car keeps the look it came with.
 */
#include "Project/Scripts/Vehicles/Traffic/TrafficVehicleManager.h"

#include "NorvixGames/Utilities/ArrayExtensions.h"
#include "Project/Common/Scripts/Scriptables/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

namespace Project {

void TrafficVehicleManager::Awake() {
    auto* mesh = bodyMesh.Get();
    auto* settings = Scriptables::GameSettings::Instance();
    if (!paintBodyColor || !mesh || !settings) return;
    if (settings->TrafficVehicleColors.empty()) {
        Engine::Log::Error("GameSettings: TrafficVehicleColors is empty");
        return;
    }
    Engine::MaterialPropertyBlock block;
    // The current block is read first, so that other properties overridden in this slot survive
    // the write.
    mesh->GetPropertyBlock(block, bodyColorMaterial);
    block.SetColor(BaseColorProperty, NorvixGames::Utilities::ArrayExtensions::RandomItem(settings->TrafficVehicleColors));
    mesh->SetPropertyBlock(block, bodyColorMaterial);
}

} // namespace Project
