#pragma once
#include <functional>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class SceneObject;

// The asset system by address: object templates and scenes that content registers under an
// address, instantiated and loaded asynchronously. Operations complete on the main thread at the
// runtime's delivery point, never inside the call that starts them.
class AssetSystem {
public:
    // Builds the template (SceneObject::CreateTemplate) the first time a runtime asks for it.
    using TemplateBuilder = std::function<SceneObject*()>;

    static void RegisterTemplate(const std::string& address, TemplateBuilder builder);
    // A scene registered with the scene registry, reached by address.
    static void RegisterScene(const std::string& address, const std::string& sceneName);
    static bool HasTemplate(const std::string& address);
    static bool HasScene(const std::string& address);
    // The template of the current runtime, built on first use; null for an unknown address.
    static SceneObject* GetTemplate(const std::string& address);

    static AssetHandle<Ref<SceneObject>> InstantiateAsync(const std::string& address, const Vector3& position,
                                                          const Quaternion& rotation);
    static AssetHandle<Ref<SceneObject>> InstantiateAsync(const std::string& address, SceneObject* parent);
    // Destroys an instance the asset system made; false (and nothing happens) for any other object.
    static bool ReleaseInstance(SceneObject* instance);

    static AssetHandle<Scene> LoadSceneAsync(const std::string& address, bool activateOnLoad = true, int priority = 100);
    static AssetHandle<Scene> UnloadSceneAsync(const Scene& scene);

    // Test controls: operations started while holding wait for the test to finish them
    // (AssetHandle::Finish, or CompleteHeld); FailNext makes the next operation on the address fail.
    static void SetHoldOperations(bool hold);
    static void FailNext(const std::string& address);
    // Completes every held operation as it would have completed by itself.
    static void CompleteHeld();
};

} // namespace Engine
