/*
 * Names the stages of a mission, with explicit numeric values.
 */
#pragma once

namespace NorvixGames::MissionSystem {

enum class MissionStatus { Nothing = 0, Initialized = 1, Started = 2, Failed = 3, Completed = 4 };

} // namespace NorvixGames::MissionSystem
