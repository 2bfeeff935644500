/*
 * Latches the first entry, so OnComplete fires once until ResetCompletion clears the flag.
 */
#include "Project/Scripts/PlatformGame/PlatformFinishPoint.h"

namespace Project {

void PlatformFinishPoint::OnPlayerVehicleEnter(PlayerVehicleController*) {
    if (completed) return;
    completed = true;
    OnComplete.Raise();
}

} // namespace Project
