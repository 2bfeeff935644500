#include "Project/Scripts/UI/Settings/DayNightCycleSwitch.h"

#include "Project/Scripts/Managers/DayManager.h"

namespace Project {

using Managers::DayManager;

bool DayNightCycleSwitch::IsOn() const {
    auto* day = DayManager::Instance();
    return day ? day->DayNightCycle() : Managers::DayData{}.DayNightCycle;
}

void DayNightCycleSwitch::Apply(bool on) {
    auto* day = DayManager::Instance();
    if (!day) return;
    day->SetDayNightCycle(on);
    day->SaveDay();
}

} // namespace Project
