/*
 * Reads and writes the day-night flag through the live day manager when there is one, and through
 * the stored day record otherwise.
 */
#include "Project/Scripts/UI/Settings/DayNightCycleSwitch.h"

#include "Project/Scripts/Managers/DayManager.h"

namespace Project {

using Managers::DayManager;

bool DayNightCycleSwitch::IsOn() const {
    auto* day = DayManager::Instance();
    return day ? day->DayNightCycle() : DayManager::StoredDay().DayNightCycle;
}

void DayNightCycleSwitch::Apply(bool on) {
    auto* day = DayManager::Instance();
    if (!day) {
        Managers::DayData record = DayManager::StoredDay();
        // Filling the switch reports its choice too, so an unchanged flag returns here without a
        // store.
        if (record.DayNightCycle == on) return;
        record.DayNightCycle = on;
        DayManager::StoreDay(record);
        return;
    }
    day->SetDayNightCycle(on);
    day->SaveDay();
}

} // namespace Project
