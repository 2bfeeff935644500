#include "NorvixGames/VixGUI/KitAdapters/BlurCamera.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void BlurCamera::Awake() {
    // The source is required on the object: one is added when the scene left it out.
    auto* own = GetComponent<Engine::BlurSource>();
    source = own ? own : GetSceneObject()->AddComponent<Engine::BlurSource>();
    OnSourceChange().Raise();
}

} // namespace NorvixGames::VixGUI
