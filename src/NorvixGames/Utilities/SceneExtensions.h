#pragma once
#include "engine/core/Scene.h"

namespace NorvixGames::Utilities {

class SceneExtensions {
public:
    // Where the scene is in its life: 0 not loaded (or gone), 1 loading (its objects are being
    // built), 2 loaded.
    static int GetLoadingState(const Engine::Scene& scene);
};

} // namespace NorvixGames::Utilities
