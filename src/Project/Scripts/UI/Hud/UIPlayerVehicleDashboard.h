#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Project {

// The driving dashboard: rev and speed needles that follow the vehicle smoothly, the gear and the
// odometer in km.
class UIPlayerVehicleDashboard : public Engine::Behaviour {
public:
    static constexpr float Smoothing = 20.f;

    // Scene data.
    Engine::Ref<Engine::Text> odometerText;
    Engine::Ref<Engine::Text> gearText;
    Engine::Ref<Engine::RectTransform> revNeedle;
    float revMaxValue = 9000.f;
    float revNeedleMinAngle = -135.f;
    float revNeedleMaxAngle = 135.f;
    Engine::Ref<Engine::RectTransform> speedNeedle;
    float speedMaxValue = 220.f;
    float speedNeedleMinAngle = -135.f;
    float speedNeedleMaxAngle = 135.f;

    // The smoothed values shown: km/h and rpm.
    float speed = 0.f;
    float revolution = 0.f;

    // The needle's angle in degrees for a value on a scale from 0 to `max`, pinned at both ends.
    static float NeedleAngle(float value, float max, float minAngle, float maxAngle);
    // "R" in reverse, "N" in neutral, else the gear's number.
    static std::string GearText(int gear);
    // At least six integer digits and one decimal, always with a decimal point.
    static std::string OdometerText(float km);

    void Update() override;

private:
    int shownGear = 0;
    float shownKm = -1.f;
};

} // namespace Project
