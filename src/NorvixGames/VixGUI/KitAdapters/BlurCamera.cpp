#include "NorvixGames/VixGUI/KitAdapters/BlurCamera.h"
#include "engine/core/SceneObject.h"

void BlurCamera::Awake() {
    source = GetComponent<Engine::BlurSource>();
    OnSourceChange().Raise();
}
