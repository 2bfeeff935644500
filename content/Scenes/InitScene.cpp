#include "content/Scenes/AdsObjects.h"
#include "Project/Scripts/Managers/InitializeSceneManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace Content {

// Build scene 0, the first scene: its start component takes the game to build scene 1.
static const bool registered = [] {
    Engine::SceneRegistry::Register("InitScene", 0, [] {
        Engine::SceneObject::Create("InitializeSceneManager")->AddComponent<InitializeSceneManager>();
        BuildPrimaryAdsManager();
    });
    return true;
}();

} // namespace Content
