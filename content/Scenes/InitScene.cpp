#include "content/Audio/GameSounds.h"
#include "content/Scenes/AdsObjects.h"
#include "content/Scenes/PrivacyObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace Content {

// Build scene 0, the first scene: its consent step takes the game to build scene 1.
static const bool registered = [] {
    Engine::SceneRegistry::Register("InitScene", 0, [] {
        BuildPrivacyManager();
        BuildPrimaryAdsManager();
        GameSounds::AddVolumeManager();
    });
    return true;
}();

} // namespace Content
