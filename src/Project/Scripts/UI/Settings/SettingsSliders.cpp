/*
 * Connects sliders to the static managers that own the volume, steering sensitivity and traffic
 * density. Awake subscribes to the slider, OnEnable loads the stored value into it, and a movement
 * goes through the finite check before Changed hands it to the subclass's setter.
 */
#include "Project/Scripts/UI/Settings/SettingsSliders.h"

#include <cmath>

#include "Project/Scripts/Managers/AudioVolumeManager.h"
#include "Project/Scripts/Managers/TrafficManager.h"
#include "engine/packages/RoadTraffic.h"
#include "Project/Scripts/Vehicles/Managers/VehicleSteeringManager.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Project {

void SettingsSlider::Awake() {
    if (slider) slider->OnValueChanged.AddListener(this, &SettingsSlider::OnValueChanged);
    else Engine::Log::Error("'" + Name() + "' has no slider.");
}

void SettingsSlider::OnEnable() {
    if (!slider) return;
    // Without notify, so that showing the stored value does not come back through OnValueChanged
    // as a write.
    if (auto* main = slider->MainSlider()) main->SetValueWithoutNotify(Stored());
}

void SettingsSlider::OnValueChanged(float value) {
    if (!std::isfinite(value)) {
        Engine::Log::Warning("'" + Name() + "' refused a value that is not finite.");
        return;
    }
    Changed(value);
}

float UIAudioVolume::Stored() const { return AudioVolumeManager::GetVolume(); }

void UIAudioVolume::UpdateVolume(float value) { AudioVolumeManager::SetVolume(value); }

float UISteeringSensitivity::Stored() const { return Vehicles::VehicleSteeringManager::Sensitivity(); }

void UISteeringSensitivity::UpdateSensitivity(float value) {
    // Checked again because this method is public and can be called without passing
    // OnValueChanged; a NaN would otherwise be set and saved.
    if (!std::isfinite(value)) return;
    Vehicles::VehicleSteeringManager::SetSensitivity(value);
    Vehicles::VehicleSteeringManager::Save();
}

float UITrafficDensity::Stored() const { return TrafficManager::GetDensity(); }

void UITrafficDensity::UpdateSensitivity(float value) { TrafficManager::SetDensity(value); }

} // namespace Project
