/*
 * Opens the map select screen through ScreenNavigation when the base area calls Interact; the
 * vehicle argument is not used.
 */
#include "Project/Scripts/InteractionAreas/MapSelectionArea.h"

#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/UI/Screens/UIMapSelectMenuScreen.h"

namespace Project {

void MapSelectionArea::Interact(PlayerVehicleController*) { ScreenNavigation::Open<UIMapSelectMenuScreen>(); }

} // namespace Project
