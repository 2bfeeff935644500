/*
 * Stores the rig before calling OnInitialize, so that hook can already reach it.
 */
#include "NorvixGames/Cameras/FreeCameraModule.h"

#include "NorvixGames/Cameras/FreeCamera.h"

namespace NorvixGames::Cameras {

void FreeCameraModule::Initialize(FreeCamera* rig) {
    freeCamera = rig;
    OnInitialize();
}

} // namespace NorvixGames::Cameras
