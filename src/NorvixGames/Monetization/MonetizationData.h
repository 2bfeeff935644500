#pragma once
#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "engine/core/Json.h"

namespace NorvixGames::Monetization {

// The ads log switch, loaded from the resources as "MonetizationData".
class MonetizationData : public Patterns::SingletonSettingsAsset<MonetizationData> {
public:
    bool EnableLogs = false;
    ENGINE_FIELDS(EnableLogs)
};

} // namespace NorvixGames::Monetization
