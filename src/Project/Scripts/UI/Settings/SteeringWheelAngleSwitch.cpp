/*
 * Offers a fixed list of steering-wheel angles as text and turns the chosen text back into
 * degrees. Initialize selects by the stored angle, OnSwitch parses and saves, and the two
 * subclasses differ in which VehicleSteeringManager angle they read and set.
 */
#include "Project/Scripts/UI/Settings/SteeringWheelAngleSwitch.h"

#include <charconv>
#include <cmath>

#include "Project/Scripts/Vehicles/Managers/VehicleSteeringManager.h"

namespace Project {

using Vehicles::VehicleSteeringManager;

const std::vector<std::string>& SteeringWheelAngleSwitch::Options() {
    static const std::vector<std::string> options = {"180", "360", "540", "720", "900", "1080"};
    return options;
}

void SteeringWheelAngleSwitch::Initialize() {
    if (!multiSwitch) return;
    const float angle = Angle();
    // Rounded to match the option texts: 539.6 becomes "540". An angle that is not finite gives an
    // empty text, which matches no option.
    const std::string shown = std::isfinite(angle) ? std::to_string(static_cast<long long>(std::lround(angle))) : "";
    multiSwitch->Initialize(Options(), shown);
}

void SteeringWheelAngleSwitch::OnSwitch(const std::string& value, int) {
    int degrees = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), degrees);
    // The whole text has to be a number: "540" passes, while "540x" or an empty text leaves the
    // setting as it was.
    if (error != std::errc() || end != value.data() + value.size()) return;
    SetAngle(static_cast<float>(degrees));
    VehicleSteeringManager::Save();
}

float UISteeringWheelAngleSwitch::Angle() const { return VehicleSteeringManager::UISteeringWheelAngle(); }
void UISteeringWheelAngleSwitch::SetAngle(float degrees) { VehicleSteeringManager::SetUISteeringWheelAngle(degrees); }

float UIVehicleSteeringWheelAngleSwitch::Angle() const { return VehicleSteeringManager::CarSteeringWheelAngle(); }
void UIVehicleSteeringWheelAngleSwitch::SetAngle(float degrees) { VehicleSteeringManager::SetCarSteeringWheelAngle(degrees); }

} // namespace Project
