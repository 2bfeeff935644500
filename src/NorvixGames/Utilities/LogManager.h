#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace NorvixGames::Utilities {

// Switches the engine's log as the build's log settings say, one second of game time after the
// first scene, so that a release build runs silent. Nothing turns the log back on later.
class LogManager : public Engine::Behaviour {
public:
    // Load hook after the first scene: creates "LogManager(Instance)" and keeps it across loads.
    static void Initialize();
    static LogManager* Instance() { return instance.Get(); }

    static void UpdateLogger();

    void Start() override;

private:
    Engine::Routine ApplyLater();
    static inline Engine::Ref<LogManager> instance;
};

} // namespace NorvixGames::Utilities
