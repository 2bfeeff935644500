#include "content/Scenes/MapSky.h"

#include "Project/Scripts/Managers/DayManager.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/Sky.h"
#include "engine/render/Light.h"

namespace Content {

void MapSky::Add(Engine::SceneObject* world, Engine::Light* sun) {
    // The sky tints whichever main camera is live (on foot or a vehicle's), so none is named.
    auto* sky = Engine::SceneObject::Create("Sky", world)->AddComponent<Engine::Sky>();
    sky->sun = sun;
    Engine::SceneObject::Create("DayManager")->AddComponent<Project::Managers::DayManager>()->sky = sky;
}

} // namespace Content
