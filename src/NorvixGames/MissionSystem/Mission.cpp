/*
 * Keeps a mission's completion flag in the save database under MissionID, with no copy in the
 * object.
 */
#include "NorvixGames/MissionSystem/Mission.h"

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/core/Guid.h"

namespace NorvixGames::MissionSystem {

using QuickDatabase::QuickDB;

Mission::Mission() : Engine::Asset("Mission"), MissionID(Engine::Guid::NewGuid()) {}

bool Mission::IsCompleted() const {
    return QuickDB::Get<SaveData>(MissionID, SaveData{}).isCompleted;
}

void Mission::SetIsCompleted(bool isCompleted) {
    QuickDB::Set<SaveData>(MissionID, SaveData{isCompleted});
    // Raised after the write, so a handler that calls IsCompleted reads the new value.
    OnCompleteChanged.Raise();
}

} // namespace NorvixGames::MissionSystem
