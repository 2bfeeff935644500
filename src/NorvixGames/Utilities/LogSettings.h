/*
 * Holds the log switches as private fields read through const getters, so code that uses the
 * settings cannot change them. They start as true: logging stays on unless a setting turns it off.
 */
#pragma once
#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "engine/core/Json.h"

namespace NorvixGames::Utilities {

// Whether a built game writes its log ("LogSettings").
class LogSettings : public Patterns::SingletonSettingsAsset<LogSettings> {
public:
    bool EnableLogsOnBuild() const { return enableLogsOnBuild; }
    bool EnableLogsOnServer() const { return enableLogsOnServer; }
    bool EnableLogsOnEditor() const { return enableLogsOnEditor; }

private:
    bool enableLogsOnBuild = true;
    bool enableLogsOnServer = true;
    bool enableLogsOnEditor = true;

public:
    ENGINE_FIELDS(enableLogsOnBuild, enableLogsOnServer, enableLogsOnEditor)
};

} // namespace NorvixGames::Utilities
