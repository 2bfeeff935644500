/*
 * Turns both needles from the day manager's hour and minute; seconds are not used, so the needles
 * move in one-minute steps.
 */
#include "Project/Scripts/Uncategorized/WallClock.h"

#include "Project/Scripts/Managers/DayManager.h"
#include "engine/math/Vector3.h"

namespace Project::Props {

void WallClock::Update() {
    const auto* day = Managers::DayManager::Instance();
    if (!day) return;
    const Engine::DateTime now = day->Now();
    const float h = static_cast<float>(now.Hour());
    const float m = static_cast<float>(now.Minute());
    // Minutes since midnight over the 720 of one full turn: 15:30 is 930, which gives 465 degrees,
    // the same pose as 105.
    if (hoursNeedle) hoursNeedle->SetLocalEulerAngles(Engine::Vector3::Forward() * ((m + h * 60.f) / 720.f * 360.f));
    if (minutesNeedle) minutesNeedle->SetLocalEulerAngles(Engine::Vector3::Forward() * (m / 60.f * 360.f));
}

} // namespace Project::Props
