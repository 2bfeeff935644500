#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ControlsSlider.h"

namespace Project {

// A settings slider: shows the stored value whenever it is enabled, without notice, and writes
// every movement through the setting's owner at once. Values that are not finite are refused.
class SettingsSlider : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ControlsSlider> slider;

    void Awake() override;
    void OnEnable() override;

protected:
    virtual float Stored() const = 0;
    virtual void Changed(float value) = 0;

private:
    void OnValueChanged(float value);
};

// The game's master volume.
class UIAudioVolume : public SettingsSlider {
public:
    void UpdateVolume(float value);

protected:
    float Stored() const override;
    void Changed(float value) override { UpdateVolume(value); }
};

// The steering sensitivity.
class UISteeringSensitivity : public SettingsSlider {
public:
    void UpdateSensitivity(float value);

protected:
    float Stored() const override;
    void Changed(float value) override { UpdateSensitivity(value); }
};

// The traffic density: how many of the map's traffic cars drive.
class UITrafficDensity : public SettingsSlider {
public:
    void UpdateSensitivity(float value);

protected:
    float Stored() const override;
    void Changed(float value) override { UpdateSensitivity(value); }
};

} // namespace Project
