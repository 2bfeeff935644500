/*
 * Passes a reference's address on to the asset system and keeps the last loaded scene for the
 * matching unload.
 */
#include "engine/assets/AssetReference.h"

#include "engine/assets/AssetSystem.h"

namespace Engine {

AssetHandle<Ref<SceneObject>> TemplateReference::InstantiateAsync(const Vector3& position, const Quaternion& rotation) const {
    return AssetSystem::InstantiateAsync(address, position, rotation);
}

AssetHandle<Ref<SceneObject>> TemplateReference::InstantiateAsync(SceneObject* parent) const {
    return AssetSystem::InstantiateAsync(address, parent);
}

bool TemplateReference::ReleaseInstance(SceneObject* instance) const { return AssetSystem::ReleaseInstance(instance); }

AssetHandle<Scene> SceneReference::LoadSceneAsync(bool activateOnLoad, int priority) {
    auto handle = AssetSystem::LoadSceneAsync(address, activateOnLoad, priority);
    // Added before the caller has the handle, so it runs ahead of the caller's own callbacks and
    // LoadedScene is current in them; a failed load keeps the earlier scene.
    handle.OnCompleted([loaded = loaded](const AssetHandle<Scene>& done) {
        if (done.Succeeded()) *loaded = done.Result();
    });
    return handle;
}

AssetHandle<Scene> SceneReference::UnloadScene() { return AssetSystem::UnloadSceneAsync(*loaded); }

} // namespace Engine
