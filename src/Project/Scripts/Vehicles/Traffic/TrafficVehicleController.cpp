/*
 * Draws a random colour and dirt level on each enable and passes them to the car's paint
 * component, doing nothing without paint or settings.
 */
#include "Project/Scripts/Vehicles/Traffic/TrafficVehicleController.h"

#include "NorvixGames/Utilities/ArrayExtensions.h"
#include "Project/Common/Scripts/Scriptables/GameSettings.h"
#include "Project/Scripts/Vehicles/Traffic/VehiclePaint.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Stallrow::UI::Screens {

void TrafficVehicleController::OnEnable() {
    auto* paint = vehiclePaint.Get();
    auto* settings = Project::Scriptables::GameSettings::Instance();
    if (!paint || !settings) return;
    // RandomItem needs at least one colour; returning here leaves the dirt level unchanged as
    // well.
    if (settings->TrafficVehicleColors.empty()) {
        Engine::Log::Error("GameSettings: TrafficVehicleColors is empty");
        return;
    }
    // The dirt below leans low: three middling draws of 0.5 give 0.125.
    paint->SetColor(NorvixGames::Utilities::ArrayExtensions::RandomItem(settings->TrafficVehicleColors));
    // The product of three draws: mostly clean cars and a few dirty ones.
    paint->SetDirtLevel(Engine::Random::Value() * Engine::Random::Value() * Engine::Random::Value());
}

} // namespace Stallrow::UI::Screens
