/*
 * Creates a persistent object after the first scene loads, whose coroutine waits one second and
 * then applies the log setting.
 */
#include "NorvixGames/Utilities/LogManager.h"

#include "NorvixGames/Utilities/LogSettings.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Utilities {

ENGINE_LOAD_HOOK(AfterSceneLoad, &LogManager::Initialize);

void LogManager::Initialize() {
    auto* object = Engine::SceneObject::Create("LogManager(Instance)");
    instance = object->AddComponent<LogManager>();
    // The object has to outlive its scene, or a scene change within that second would end the
    // coroutine before it applies the setting.
    Engine::SceneObject::DontDestroyOnLoad(object);
}

void LogManager::UpdateLogger() {
    // Without a settings asset the log stays as it is.
    if (const auto* settings = LogSettings::Instance()) Engine::Log::SetEnabled(settings->EnableLogsOnBuild());
}

void LogManager::Start() { StartCoroutine(ApplyLater()); }

Engine::Routine LogManager::ApplyLater() {
    co_await Engine::WaitForSeconds{1.f};
    UpdateLogger();
}

} // namespace NorvixGames::Utilities
