#pragma once
#include "NorvixGames/VixGUI/Vehicle/VehicleHUD.h"
#include "engine/ui/CircleShape.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::VixGUI::Vehicle {

// Whole km/h, the gear ("R", "N" or its number) and a revolution arc between two fills.
class VehicleSpeedometerHUD : public VehicleHUD {
public:
    Engine::Ref<Engine::RichText> speedText;
    Engine::Ref<Engine::RichText> gearText;
    int maxRev = 10000;
    float revProgressFillMin = 0.f;
    float revProgressFillMax = 0.f;
    Engine::Ref<Engine::CircleShape> revProgress;

    void SetGear(int gear);
    void SetSpeed(int speed);
    void SetRev(int rev);
    // Keeps the minimum fill at or below the maximum, as an edit of the values would.
    void Validate();

    // Whole km/h rounded down; a value that is not a number shows 0.
    static int WholeSpeed(float speedKMH);

protected:
    void OnUpdate(NorvixGames::Vehicle::IVehicleHUDAdapter* vehicle) override;
};

} // namespace NorvixGames::VixGUI::Vehicle
