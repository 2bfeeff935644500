#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace Content {

// Build scene 0: the first scene the game opens.
static const bool registered = [] {
    Engine::SceneRegistry::Register("InitScene", 0, [] { Engine::SceneObject::Create("Init"); });
    return true;
}();

} // namespace Content
