/*
 * Reads speed, rpm, gear and odometer from the driven vehicle each frame and shows them. Speed and
 * rpm pass through smoothing before they become needle angles, while gear and odometer are written
 * directly when they change. Without a player or vehicle the targets are zero, so the needles
 * glide back and the texts show neutral and a zero distance.
 */
#include "Project/Scripts/UI/Hud/UIPlayerVehicleDashboard.h"

#include <algorithm>
#include <cmath>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleStatisticsModule.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/localization/CultureInfo.h"
#include "engine/math/Mathf.h"

namespace Project {

namespace {

// Replaces NaN and infinity by 0, since one such value would otherwise stay in the smoothed fields
// for good.
float Finite(float value) { return std::isfinite(value) ? value : 0.f; }

void SetText(Engine::Text* text, std::string value) {
    if (text && text->GetText() != value) text->SetText(std::move(value));
}

void Rotate(Engine::RectTransform* needle, float angle) {
    if (needle) needle->GetTransform()->SetLocalEulerAngles({0.f, 0.f, angle});
}

float Odometer(const PlayerVehicleController* vehicle) {
    return vehicle->StatisticsModule ? vehicle->StatisticsModule->Odometer : 0.f;
}

} // namespace

float UIPlayerVehicleDashboard::NeedleAngle(float value, float max, float minAngle, float maxAngle) {
    // With a range of -135 to 135 and a maximum of 9000, a value of 4500 gives t = 0.5 and an
    // angle of 0. A maximum of zero or less rests the needle at its minimum instead of dividing by
    // it.
    const float t = max > 0.f ? Engine::Mathf::Clamp01(Finite(value) / max) : 0.f;
    return minAngle + (maxAngle - minAngle) * t;
}

std::string UIPlayerVehicleDashboard::GearText(int gear) {
    if (gear > 0) return std::to_string(gear);
    return gear < 0 ? "R" : "N";
}

std::string UIPlayerVehicleDashboard::OdometerText(float km) {
    // A culture with a decimal comma yields 000012,3 for 12.3, which the replacement turns into
    // 000012.3.
    std::string text = Engine::CultureInfo::CurrentCulture().Format(Finite(km), "000000.0");
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

void UIPlayerVehicleDashboard::Update() {
    float targetSpeed = 0.f, rpm = 0.f, km = 0.f;
    int gear = 0;
    auto* player = GameManager::Player();
    if (auto* vehicle = player ? player->VehicleDriveController.VehicleController() : nullptr) {
        targetSpeed = std::abs(Finite(vehicle->Speed()));
        rpm = Finite(vehicle->RPM());
        gear = vehicle->Gear();
        km = Odometer(vehicle) * 0.001f;
    }
    // A frame of 0.01 s closes 20% of the gap. From 0.05 s on the step is clamped to 1, so a slow
    // frame lands on the target instead of overshooting.
    const float step = Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * Smoothing);
    speed = Finite(speed + (targetSpeed - speed) * step);
    revolution = Finite(revolution + (rpm - revolution) * step);

    Rotate(revNeedle.Get(), NeedleAngle(revolution, revMaxValue, revNeedleMinAngle, revNeedleMaxAngle));
    Rotate(speedNeedle.Get(), NeedleAngle(speed, speedMaxValue, speedNeedleMinAngle, speedNeedleMaxAngle));
    // shownGear starts at neutral, so the test for an empty text is what gets the first N written.
    if (gear != shownGear || (gearText && gearText->GetText().empty())) {
        shownGear = gear;
        SetText(gearText.Get(), GearText(gear));
    }
    // shownKm starts at -1, which makes a distance of 0 count as a change on the first update.
    if (km != shownKm) {
        shownKm = km;
        SetText(odometerText.Get(), OdometerText(km));
    }
}

} // namespace Project
