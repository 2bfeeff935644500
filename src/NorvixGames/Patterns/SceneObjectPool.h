#pragma once
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Patterns {

// Instances of one template scene object, reused instead of created and destroyed. Free
// instances wait under an inactive holder object named "Pool (<template>)".
class SceneObjectPool {
public:
    explicit SceneObjectPool(Engine::SceneObject* instance);
    SceneObjectPool(const SceneObjectPool&) = delete;
    SceneObjectPool& operator=(const SceneObjectPool&) = delete;

    // A free instance (or a new one) at the given world pose under `parent`.
    Engine::SceneObject* GetObject(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                   Engine::SceneObject* parent = nullptr);
    // Takes back an instance handed out by this pool; anything else is ignored.
    void ReleaseObject(Engine::SceneObject* object);
    // Destroys a free instance; busy ones are left alone.
    void DestroyObject(Engine::SceneObject* object);
    // Takes every instance back and destroys the holder with all instances.
    void Destroy();

    // The holder's transform; free instances are its children.
    Engine::Transform* PoolContainer() const { return poolContainer.Get(); }

private:
    Engine::SceneObject* CreateObject();
    static bool RemoveFrom(std::vector<Engine::Ref<Engine::SceneObject>>& list, Engine::SceneObject* object);

    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    std::vector<Engine::Ref<Engine::SceneObject>> busyObjects;
    Engine::Ref<Engine::Transform> poolContainer;
    Engine::Ref<Engine::SceneObject> instance;
};

} // namespace NorvixGames::Patterns
