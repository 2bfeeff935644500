#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace Content {

// Build scene 1, which leads to the showroom, and the showroom scene itself.
static const bool registered = [] {
    Engine::SceneRegistry::Register("MainScene", 1, [] { Engine::SceneObject::Create("Main"); });
    Engine::SceneRegistry::Register("ShowroomScene", 2, [] { Engine::SceneObject::Create("Showroom"); });
    return true;
}();

} // namespace Content
