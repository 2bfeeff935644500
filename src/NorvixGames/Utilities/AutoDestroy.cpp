/*
 * Schedules the destruction once, on waking; later changes to duration have no effect.
 */
#include "NorvixGames/Utilities/AutoDestroy.h"

#include "engine/core/SceneObject.h"

namespace NorvixGames::Utilities {

void AutoDestroy::Awake() { Engine::Object::Destroy(GetSceneObject(), duration); }

} // namespace NorvixGames::Utilities
