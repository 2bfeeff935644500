#pragma once
#include <functional>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace Engine {

class SceneObject;

// Scenes of the build: a name, a build index and the function that creates the scene's objects.
class SceneRegistry {
public:
    using Builder = std::function<void()>;
    static void Register(const std::string& name, int buildIndex, Builder builder);
    static void Unregister(const std::string& name);
    static bool Has(const std::string& name);
    static const std::string* NameOf(int buildIndex);
    static int BuildIndexOf(const std::string& name);
    static const Builder* BuilderOf(const std::string& name);
    static int SceneCountInBuild();
};

// Loading and unloading of scenes. Loads are carried out at the end of a frame: a single load
// first unloads every scene but the one kept across loads.
class SceneManager {
public:
    static AsyncOperationHandle LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationHandle LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Completes at the end of the current frame (at once during start-up).
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationHandle UnloadSceneAsync(const Scene& scene);
    static AsyncOperationHandle UnloadSceneAsync(const std::string& name);

    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    // Loaded scenes in load order, not counting the one kept across loads.
    static int SceneCount();
    static Scene GetSceneAt(int index);
    static Scene DontDestroyOnLoadScene();
    // Moves a root object into another loaded scene.
    static void MoveObjectToScene(SceneObject* root, const Scene& scene);

    static Event<Scene, LoadSceneMode>& SceneLoaded();
    static Event<Scene>& SceneUnloaded();
    static Event<Scene, Scene>& ActiveSceneChanged();

private:
    static AsyncOperationHandle Request(const std::string& name, LoadSceneMode mode, bool immediate);
};

} // namespace Engine
