#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class SceneObject;

// Scene data: an object template by its address in the asset system.
struct TemplateReference {
    std::string address;

    bool IsSet() const { return !address.empty(); }
    AssetHandle<Ref<SceneObject>> InstantiateAsync(const Vector3& position, const Quaternion& rotation) const;
    AssetHandle<Ref<SceneObject>> InstantiateAsync(SceneObject* parent) const;
    // Destroys an instance the asset system made from any template.
    bool ReleaseInstance(SceneObject* instance) const;

    ENGINE_FIELDS(address)
};

// Scene data: a scene by its address; it remembers the scene it loaded last, which its unload
// unloads.
struct SceneReference {
    SceneReference() = default;
    explicit SceneReference(std::string address) : address(std::move(address)) {}

    std::string address;

    bool IsSet() const { return !address.empty(); }
    AssetHandle<Scene> LoadSceneAsync(bool activateOnLoad = true, int priority = 100);
    AssetHandle<Scene> UnloadScene();
    Scene LoadedScene() const { return *loaded; }

private:
    // Shared with the load in flight, which may end after this reference is gone.
    std::shared_ptr<Scene> loaded = std::make_shared<Scene>();
};

} // namespace Engine
