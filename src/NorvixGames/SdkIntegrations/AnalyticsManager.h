#pragma once
#include "NorvixGames/Patterns/PersistentSingletonComponent.h"

namespace NorvixGames::SDKIntegrations {

// The analytics SDK's persistent object; no SDK is part of the build, so it only survives scene loads.
class AnalyticsManager : public Patterns::PersistentSingletonComponent<AnalyticsManager> {};

} // namespace NorvixGames::SDKIntegrations
