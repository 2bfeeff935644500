#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicles/VehicleAudio.h"
#include "engine/vehicles/VehicleController.h"

namespace NorvixGames::Vehicle {

// The lamps of a vehicle: head and tail lights, brake, reverse and interior ambiance lights,
// indicators and hazard flashers. Brake and reverse lights follow the vehicle every frame; the
// indicators and the hazard flasher share one clock, lit 0.5 s and dark 0.5 s, starting lit.
class VehicleLightModule : public Engine::Behaviour {
public:
    // One lamp: its light source, and optionally its glass, whose emission shows the state.
    class LightControl {
    public:
        // Index of the glass among the renderer's materials.
        int material = 0;
        Engine::Ref<Engine::MeshRenderer> renderer;
        // Its object is switched on and off.
        Engine::Ref<Engine::Light> light;
        Engine::Color disabledColor = Engine::Color::Black();
        Engine::Color enabledColor = Engine::Color::White();

        bool State() const { return state; }
        void SetState(bool on);

    private:
        bool state = false;
    };

    // Scene data: the lamp groups.
    std::vector<LightControl> blinkerLeft;
    std::vector<LightControl> blinkerRight;
    std::vector<LightControl> headLight;
    std::vector<LightControl> tailLight;
    std::vector<LightControl> brakeLight;
    std::vector<LightControl> reverseLight;
    std::vector<LightControl> ambianceLight;

    bool HazardLightState() const { return hazardLightState; }
    bool BlinkerLeftState() const { return blinkerLeftState; }
    bool BlinkerRightState() const { return blinkerRightState; }
    bool HeadLightState() const { return headLightState; }
    bool TailLightState() const { return tailLightState; }
    bool BrakeLightState() const { return brakeLightState; }
    bool ReverseLightState() const { return reverseLightState; }
    bool AmbianceLightState() const { return ambianceLightState; }

    // Head and tail lights always switch together.
    void SetHeadLight(bool on);
    void SetBrakeLight(bool on);
    void SetReverseLight(bool on);
    void SetAmbianceLight(bool on);
    // Turning one indicator on turns the other off and restarts the flash clock.
    void SetBlinkerLeft(bool on);
    void SetBlinkerRight(bool on);
    // Flashes both sides; the indicator switches stay as they are.
    void SetHazardLight(bool on);

    void Awake() override;
    void Update() override;

private:
    static void SetGroup(std::vector<LightControl>& group, bool on);

    bool hazardLightState = false;
    bool blinkerLeftState = false;
    bool blinkerRightState = false;
    bool headLightState = false;
    bool tailLightState = false;
    bool brakeLightState = false;
    bool reverseLightState = false;
    bool ambianceLightState = false;
    float blinkerTimer = 0.f;
    Engine::Ref<Engine::VehicleController> vehicleController;
    Engine::Ref<Engine::VehicleAudio> vehicleAudio;
};

} // namespace NorvixGames::Vehicle
