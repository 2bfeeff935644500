/*
 * Tests validity first, so a scene that is gone reads 0, never 1.
 */
#include "NorvixGames/Utilities/SceneExtensions.h"

namespace NorvixGames::Utilities {

int SceneExtensions::GetLoadingState(const Engine::Scene& scene) {
    if (!scene.IsValid()) return 0;
    return scene.IsLoaded() ? 2 : 1;
}

} // namespace NorvixGames::Utilities
