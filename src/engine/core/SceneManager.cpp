/*
 * Keeps a process-wide table of the scenes that can be built, and turns load and unload calls into
 * requests queued on the current Runtime, which carries them out later. A load goes from a name or
 * build index through the registry check in Request into loadRequests, and the asynchronous calls
 * hand back an operation to follow it. Lookups search the Runtime's scene records and return Scene
 * values that hold just a handle, so Scene's own methods find the record again on each call. A
 * scene has to be registered before its load is requested.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneData.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {

struct Entry {
    int buildIndex;
    SceneRegistry::Builder builder;
};

// The function-local static is built on first use, so scenes can register during static
// initialisation whatever the order of source files.
std::map<std::string, Entry>& Registry() {
    static std::map<std::string, Entry> registry;
    return registry;
}

Runtime& R() { return Runtime::Current(); }

} // namespace

// ---- registry ----------------------------------------------------------------------------

void SceneRegistry::Register(const std::string& name, int buildIndex, Builder builder) {
    // A name registered twice keeps one entry: the later index and builder replace the earlier
    // ones.
    Registry()[name] = {buildIndex, std::move(builder)};
}

void SceneRegistry::Unregister(const std::string& name) { Registry().erase(name); }

bool SceneRegistry::Has(const std::string& name) { return Registry().count(name) > 0; }

// Scans in name order, so if two scenes share an index the name that sorts first wins. The result
// points at the map's own key and dangles once that name is unregistered.
const std::string* SceneRegistry::NameOf(int buildIndex) {
    if (buildIndex < 0) return nullptr;
    for (auto& [name, entry] : Registry())
        if (entry.buildIndex == buildIndex) return &name;
    return nullptr;
}

// -1 can mean an unknown name or a scene registered with index -1; Has() tells them apart.
int SceneRegistry::BuildIndexOf(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? -1 : it->second.buildIndex;
}

const SceneRegistry::Builder* SceneRegistry::BuilderOf(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second.builder;
}

int SceneRegistry::SceneCountInBuild() {
    int count = 0;
    // Each comparison adds 0 or 1: indices 0, 4 and -1 give a count of 2.
    for (auto& [name, entry] : Registry()) count += entry.buildIndex >= 0;
    return count;
}

// ---- loading -------------------------------------------------------------------------------

AsyncOperationHandle SceneManager::Request(const std::string& name, LoadSceneMode mode, bool immediate) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!SceneRegistry::Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build.");
        return nullptr;
    }
    // The build index is fixed here, at the time of the request; registering the name again later
    // does not alter a queued load.
    R().loadRequests.push_back({name, SceneRegistry::BuildIndexOf(name), mode, operation, immediate});
    return operation;
}

namespace {

std::string NameForIndex(int buildIndex) {
    const std::string* name = SceneRegistry::NameOf(buildIndex);
    if (!name) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no such scene.");
        return {};
    }
    return *name;
}

} // namespace

AsyncOperationHandle SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Request(name, mode, false);
}

AsyncOperationHandle SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto name = NameForIndex(buildIndex);
    return name.empty() ? nullptr : Request(name, mode, false);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { Request(name, mode, true); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto name = NameForIndex(buildIndex);
    if (!name.empty()) Request(name, mode, true);
}

AsyncOperationHandle SceneManager::UnloadSceneAsync(const Scene& scene) {
    auto* data = R().FindScene(scene.Handle());
    // Hidden scenes are refused, so neither the scene kept across loads nor the template store can
    // be unloaded this way.
    if (!data || data->hidden || !data->loaded) {
        Log::Error("Unloading an invalid scene.");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    R().unloadRequests.push_back({scene.Handle(), operation});
    return operation;
}

AsyncOperationHandle SceneManager::UnloadSceneAsync(const std::string& name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::GetActiveScene() { return Scene(R().activeScene); }

bool SceneManager::SetActiveScene(const Scene& scene) {
    auto* data = R().FindScene(scene.Handle());
    if (!data || data->hidden || !data->loaded) return false;
    int previous = R().activeScene;
    // Stored before the event is raised, so a listener that asks for the active scene already gets
    // the new one. Choosing the scene that is already active succeeds without an event.
    R().activeScene = scene.Handle();
    if (previous != scene.Handle()) ActiveSceneChanged().Raise(Scene(previous), scene);
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : R().scenes)
        if (!s->hidden && s->name == name) return Scene(s->handle);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : R().scenes)
        if (!s->hidden && s->buildIndex == buildIndex) return Scene(s->handle);
    return Scene();
}

int SceneManager::SceneCount() {
    return static_cast<int>(std::count_if(R().scenes.begin(), R().scenes.end(),
                                          [](auto& s) { return !s->hidden && s->loaded; }));
}

Scene SceneManager::GetSceneAt(int index) {
    int i = 0;
    // The counter moves only for visible, loaded scenes, since && stops early. With a hidden
    // scene, A, an unloaded B and C, index 1 yields C. A negative index matches nothing and ends
    // in the throw.
    for (auto& s : R().scenes)
        if (!s->hidden && s->loaded && i++ == index) return Scene(s->handle);
    throw std::out_of_range("Scene index out of range");
}

Scene SceneManager::DontDestroyOnLoadScene() { return Scene(R().dontDestroyScene); }

void SceneManager::MoveObjectToScene(SceneObject* root, const Scene& scene) {
    auto* data = R().FindScene(scene.Handle());
    if (!root || root->Parent() || !data || scene.Handle() == R().templateScene) return;
    if (root->GetScene() == scene) return;
    // Detaching looks the root up through its old sceneHandle, so the new handle is written only
    // afterwards. Descendants need no update because GetScene() reads the handle from the root.
    auto self = root->DetachFromOwner();
    root->sceneHandle = scene.Handle();
    data->roots.push_back(std::move(self));
}

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Event<Scene, LoadSceneMode> event;
    return event;
}

Event<Scene>& SceneManager::SceneUnloaded() {
    static Event<Scene> event;
    return event;
}

Event<Scene, Scene>& SceneManager::ActiveSceneChanged() {
    static Event<Scene, Scene> event;
    return event;
}

// ---- scene handles -------------------------------------------------------------------------

bool Scene::IsValid() const { return Runtime::Exists() && R().FindScene(handle) != nullptr; }

bool Scene::IsLoaded() const {
    auto* data = Runtime::Exists() ? R().FindScene(handle) : nullptr;
    return data && data->loaded;
}

// Returns a reference into the scene record, so copy the name if it must outlast the scene. The
// static empty string keeps the reference valid when there is no record.
const std::string& Scene::Name() const {
    static const std::string none;
    auto* data = Runtime::Exists() ? R().FindScene(handle) : nullptr;
    return data ? data->name : none;
}

int Scene::BuildIndex() const {
    auto* data = Runtime::Exists() ? R().FindScene(handle) : nullptr;
    return data ? data->buildIndex : -1;
}

size_t Scene::RootCount() const {
    auto* data = Runtime::Exists() ? R().FindScene(handle) : nullptr;
    return data ? data->roots.size() : 0;
}

// Leaves out roots already marked destroyed, which RootCount() still counts, so the two can
// differ.
std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    auto* data = Runtime::Exists() ? R().FindScene(handle) : nullptr;
    if (data)
        for (auto& r : data->roots)
            if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

} // namespace Engine
