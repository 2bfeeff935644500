#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace NorvixGames::Vehicle::UI {

// A slider the player picks a gear with.
class VehicleGearbox : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Slider> gearSlider;
    Engine::Event<> OnGearChanged;

    // -99 until the slider first moves.
    int Gear() const { return gear; }
    // Moves the slider to `newGear` (held to its range); the same gear does nothing.
    void SetGear(int newGear);

    void Awake() override;

private:
    int gear = -99;
};

} // namespace NorvixGames::Vehicle::UI
