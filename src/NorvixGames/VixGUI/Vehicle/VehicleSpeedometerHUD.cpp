/*
 * Turns the vehicle's readings into two texts and an arc fill on each update. OnUpdate hands every
 * reading to its own setter, and each setter skips a widget that is not assigned. Without a
 * vehicle the display falls back to neutral and zeros.
 */
#include "NorvixGames/VixGUI/Vehicle/VehicleSpeedometerHUD.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/math/Mathf.h"

namespace NorvixGames::VixGUI::Vehicle {

int VehicleSpeedometerHUD::WholeSpeed(float speedKMH) {
    // Infinities give 0 as well as NaN.
    if (!std::isfinite(speedKMH)) return 0;
    double whole = std::floor(static_cast<double>(speedKMH));
    // Converting a double outside the int range is undefined, so the value is clamped first;
    // double holds both int limits exactly. Floor goes downward: 99.9 gives 99, -0.5 gives -1.
    whole = std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                       static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(whole);
}

void VehicleSpeedometerHUD::OnUpdate(NorvixGames::Vehicle::IVehicleHUDAdapter* vehicle) {
    if (!vehicle) {
        SetGear(0);
        SetRev(0);
        SetSpeed(0);
        return;
    }
    SetGear(vehicle->Gear());
    SetRev(vehicle->EngineRevolution());
    SetSpeed(WholeSpeed(vehicle->SpeedKMH()));
}

void VehicleSpeedometerHUD::SetGear(int gear) {
    if (gearText) gearText->SetText(gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear));
}

void VehicleSpeedometerHUD::SetSpeed(int speed) {
    if (speedText) speedText->SetText(std::to_string(speed));
}

void VehicleSpeedometerHUD::SetRev(int rev) {
    if (!revProgress) return;
    // With no positive maxRev there is nothing to divide by, so any positive rev fills the arc and
    // the rest empties it.
    float share = maxRev > 0 ? Engine::Mathf::Clamp01(static_cast<float>(rev) / static_cast<float>(maxRev))
                             : (rev > 0 ? 1.f : 0.f);
    // With fills 0.2 to 0.6 and 2500 of 10000 revolutions, the share is 0.25 and the fill 0.3.
    revProgress->SetFillAmount(revProgressFillMin + (revProgressFillMax - revProgressFillMin) * share);
}

void VehicleSpeedometerHUD::Validate() { revProgressFillMin = std::min(revProgressFillMin, revProgressFillMax); }

} // namespace NorvixGames::VixGUI::Vehicle
