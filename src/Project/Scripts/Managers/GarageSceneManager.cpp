/*
 * Chooses one of three states each frame from the player vehicle: none spawned hides both markers
 * and the map-selection area, a vehicle with a driver shows the exit marker and the area, and one
 * without a driver shows the sit marker alone. Every branch sets all three objects, so nothing
 * carries over from the frame before.
 */
#include "Project/Scripts/Managers/GarageSceneManager.h"

#include "NorvixGames/Navigators/OnScreenNavigationMarkerObject.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDriverSeat.h"
#include "engine/core/Transform.h"

namespace Project {

void GarageSceneManager::ShowMarker(NorvixGames::Navigators::OnScreenNavigationMarkerObject* marker, bool show) {
    if (marker) marker->GetSceneObject()->SetActive(show);
}

void GarageSceneManager::LateUpdate() {
    auto* vehicle = GameManager::PlayerVehicle();
    auto* area = mapSelectionArea.Get();
    // While the vehicle is being spawned there is nothing to lead to.
    if (!vehicle) {
        ShowMarker(sitMarker.Get(), false);
        ShowMarker(exitMarker.Get(), false);
        if (area) area->SetActive(false);
        return;
    }
    if (vehicle->HasDriver()) {
        // Moved before it is shown, so the marker does not appear at an old place first.
        if (auto* exit = exitMarker.Get(); exit && area) exit->GetTransform()->SetPosition(area->GetTransform()->Position());
        if (area) area->SetActive(true);
        ShowMarker(exitMarker.Get(), true);
        ShowMarker(sitMarker.Get(), false);
        return;
    }
    auto* seat = vehicle->DriverSeat.Get();
    // Repeated each frame to follow the vehicle. Without a seat or sit point the marker keeps its
    // last position.
    if (auto* sit = sitMarker.Get(); sit && seat && seat->SitPoint)
        sit->GetTransform()->SetPosition(seat->SitPoint->Position());
    ShowMarker(sitMarker.Get(), true);
    ShowMarker(exitMarker.Get(), false);
    if (area) area->SetActive(false);
}

} // namespace Project
