#pragma once
#include "NorvixGames/Patterns/IEvent.h"

namespace Project {

// Global event of the event bus asking to save now.
class SaveGameEvent : public NorvixGames::Patterns::IEvent {};

} // namespace Project
