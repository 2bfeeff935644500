/*
 * Turns each call into one event on the global bus, leaving the actual loading and saving to
 * whatever listens there.
 */
#include "Project/Scripts/Service/SaveService.h"

#include "NorvixGames/Patterns/EventManager.h"
#include "Project/Scripts/Service/LoadGameEvent.h"
#include "Project/Scripts/Service/SaveGameEvent.h"

namespace Project::Service {

void SaveService::LoadGame() { NorvixGames::Patterns::EventManager<LoadGameEvent>::Raise(LoadGameEvent{}); }

void SaveService::SaveGame() { NorvixGames::Patterns::EventManager<SaveGameEvent>::Raise(SaveGameEvent{}); }

} // namespace Project::Service
