#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Project {

// A map button: loads its map's scene through the scene loader.
class UIMapSelectButton : public Engine::Behaviour {
public:
    // Scene data: the map's scene name in the build.
    std::string mapName;

    // Leaves any pause, asks for an interstitial and loads the map. Ignored while a load runs, so
    // a second tap starts nothing; a name that is no scene of the build logs and loads nothing.
    void LoadMap();

    void Awake() override;
};

} // namespace Project
