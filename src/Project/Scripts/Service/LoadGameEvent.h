#pragma once
#include "NorvixGames/Patterns/IEvent.h"

namespace Project {

// Global event of the event bus asking to load now.
class LoadGameEvent : public NorvixGames::Patterns::IEvent {};

} // namespace Project
