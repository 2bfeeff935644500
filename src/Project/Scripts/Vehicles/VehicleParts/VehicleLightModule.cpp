/*
 * Switches groups of lamps and keeps one state flag for each function. The head, tail, brake,
 * reverse and ambiance setters change their lamps at once, while the indicator and hazard setters
 * only change flags and the shared clock. Update turns those flags into flashing and refreshes the
 * brake and reverse lights from the vehicle.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace NorvixGames::Vehicle {

// The state is recorded even when the lamp has neither light nor glass. A negative or too large
// material index leaves the glass alone.
void VehicleLightModule::LightControl::SetState(bool on) {
    state = on;
    if (auto* source = light.Get()) source->GetSceneObject()->SetActive(on);
    auto* glass = renderer.Get();
    if (!glass || material < 0) return;
    const auto& materials = glass->Materials();
    if (static_cast<size_t>(material) >= materials.size()) return;
    if (auto* m = materials[static_cast<size_t>(material)].Get()) {
        // Enabled for the off state too, so that a disabled colour other than black shows.
        m->EnableKeyword("_EMISSION");
        m->SetColor("_EmissionColor", on ? enabledColor : disabledColor);
    }
}

void VehicleLightModule::SetGroup(std::vector<LightControl>& group, bool on) {
    for (auto& lamp : group) lamp.SetState(on);
}

void VehicleLightModule::SetHeadLight(bool on) {
    headLightState = on;
    tailLightState = on;
    SetGroup(headLight, on);
    SetGroup(tailLight, on);
}

void VehicleLightModule::SetBrakeLight(bool on) {
    brakeLightState = on;
    SetGroup(brakeLight, on);
}

void VehicleLightModule::SetReverseLight(bool on) {
    reverseLightState = on;
    SetGroup(reverseLight, on);
}

void VehicleLightModule::SetAmbianceLight(bool on) {
    ambianceLightState = on;
    SetGroup(ambianceLight, on);
}

// Turning it off leaves the clock running, so a hazard flasher that is on keeps its rhythm. The
// lamps follow at the next Update.
void VehicleLightModule::SetBlinkerLeft(bool on) {
    blinkerLeftState = on;
    if (!on) return;
    blinkerTimer = 0.f;
    blinkerRightState = false;
}

void VehicleLightModule::SetBlinkerRight(bool on) {
    blinkerRightState = on;
    if (!on) return;
    blinkerTimer = 0.f;
    blinkerLeftState = false;
}

void VehicleLightModule::SetHazardLight(bool on) {
    hazardLightState = on;
    if (on) blinkerTimer = 0.f;
}

void VehicleLightModule::Awake() {
    vehicleController = GetComponent<Engine::VehicleController>();
    vehicleAudio = GetComponent<Engine::VehicleAudio>();
    // Flags only; the first Update darkens these lamps.
    hazardLightState = blinkerLeftState = blinkerRightState = false;
    SetHeadLight(false);
    SetReverseLight(false);
    SetBrakeLight(false);
    SetAmbianceLight(true);
}

void VehicleLightModule::Update() {
    // The clock gains 2 per second: at 0.3 s it is 0.6 and the lamps are lit, at 0.7 s it is 1.4
    // and they are dark, and at 1 s the cycle starts again.
    blinkerTimer += 2.f * Engine::Time::DeltaTime();
    // With the audio or controller present, a reverse or brake state set from elsewhere lasts only
    // until this runs.
    if (auto* audio = vehicleAudio.Get()) SetReverseLight(audio->Gear() < 0);
    if (auto* controller = vehicleController.Get()) SetBrakeLight(controller->BrakeInput() > 0.f);
    const bool lit = std::fmod(blinkerTimer, 2.f) < 1.f;
    for (auto& lamp : blinkerLeft) lamp.SetState((hazardLightState || blinkerLeftState) && lit);
    for (auto& lamp : blinkerRight) lamp.SetState((hazardLightState || blinkerRightState) && lit);
}

} // namespace NorvixGames::Vehicle
