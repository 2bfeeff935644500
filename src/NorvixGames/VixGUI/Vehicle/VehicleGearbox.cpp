/*
 * Keeps the gear in step with the slider: SetGear only moves the slider, and the listener stores
 * the value and raises OnGearChanged.
 */
#include "NorvixGames/VixGUI/Vehicle/VehicleGearbox.h"

namespace NorvixGames::Vehicle::UI {

void VehicleGearbox::Awake() {
    if (!gearSlider) return;
    Engine::Ref<VehicleGearbox> self(this);
    gearSlider->OnValueChanged.AddListener([self](float value) {
        if (!self) return;
        // The cast drops the fraction toward zero: 2.7 gives 2.
        self->gear = static_cast<int>(value);
        self->OnGearChanged.Raise();
    });
}

void VehicleGearbox::SetGear(int newGear) {
    if (newGear == gear || !gearSlider) return;
    gearSlider->SetValue(static_cast<float>(newGear));
}

} // namespace NorvixGames::Vehicle::UI
